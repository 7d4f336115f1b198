#pragma once
// The process's heap: what the allocator keeps free after a screen's pictures went is given back
// to the system, so that the next screen starts from what it needs.

namespace engine {

// Big blocks (decoded pictures, textures of a software driver) get pages of their own that go
// back to the system when freed, and the heap's free top goes back past a small size: the
// allocator's own adjustment, which lets both grow after the first big block is freed, is off.
// For the whole process; called when an engine starts.
void keepHeapSmall();

// Hands the heap's free pages back to the system (where the C library allows it; else nothing).
void returnFreeMemory();

}  // namespace engine
