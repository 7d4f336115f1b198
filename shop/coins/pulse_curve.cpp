#include "shop/coins/pulse_curve.hpp"

const engine::AnimCurve& ac_pulse() {
  // A quick swell to 1.15 and back, smooth all the way.
  static const engine::AnimCurve curve({{"scale",
                                          engine::CurveInterpolation::Smooth,
                                          {{0, 1}, {0.5f, 1.15f}, {1, 1}}}});
  return curve;
}

float pulseFactor(float phase) { return ac_pulse().evaluate(0, phase); }
