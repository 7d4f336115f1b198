#pragma once
// The process's heap: what the allocator keeps free after a screen's pictures went is given back
// to the system, so that the next screen starts from what it needs.

namespace engine {

// Big blocks (decoded pictures, textures of a software driver) get pages of their own that go
// back to the system when freed: the allocator's own adjustment, which moves them into the heap
// after the first big block is freed, is off. The heap's free top is kept up to a limit of a few
// frames' drawing (with the allocator's default limit, pages there would be given back and taken
// again every frame); returnFreeMemory gives it back. For the whole process; called when an
// engine starts.
void keepHeapSmall();

// Hands the heap's free pages back to the system (where the C library allows it; else nothing).
void returnFreeMemory();

}  // namespace engine
