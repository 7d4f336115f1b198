#pragma once
// True when value equals one of the candidates (false with no candidates).
template <class V, class... C>
bool equals_to_oneof(const V& value, const C&... candidates) {
  return (... || (value == candidates));
}
