#pragma once
// Index of the first element equal to value, or -1.
#include <cstddef>
#include <vector>

template <class T, class V>
int array_find(const std::vector<T>& array, const V& value) {
  for (std::size_t i = 0; i < array.size(); ++i)
    if (array[i] == value) return static_cast<int>(i);
  return -1;
}
