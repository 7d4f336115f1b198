#pragma once
// The pulse curve: the scale factor over one beat of a pulse, phase 0 to 1. It is 1 at both ends,
// so a pulse starts and ends without a jump. The coin counter and the shop tiles pulse with it.
#include "engine/gfx/paths.hpp"

// The curve itself (one channel, "scale").
const engine::AnimCurve& ac_pulse();
// The factor at a phase (clamped to 0..1).
float pulseFactor(float phase);
