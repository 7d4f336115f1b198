#pragma once
// An object kind as a value: "every instance of this object (or of a descendant)". Widgets that
// are told which object's instances to work on (scroll lists, hint targets, pulses) keep one.
#include <cstddef>
#include <cstring>
#include <typeinfo>

#include "engine/core/engine.hpp"

namespace engine {

class ObjectType {
public:
  ObjectType() = default;
  template <class T>
  static ObjectType of() {
    return ObjectType(typeid(T).name(),
                      [](const Instance* i) { return dynamic_cast<const T*>(i) != nullptr; });
  }

  bool valid() const { return test_ != nullptr; }
  bool matches(const Instance* i) const { return test_ && i && test_(i); }
  const char* name() const { return name_; }
  friend bool operator==(const ObjectType& a, const ObjectType& b) {
    if (!a.name_ || !b.name_) return a.name_ == b.name_;
    return std::strcmp(a.name_, b.name_) == 0;
  }

  // Active instances of the kind, in creation order.
  template <class Fn>
  void forEach(Engine& e, Fn&& fn) const {
    if (!valid()) return;
    e.forEach<Instance>([&](Instance& i) {
      if (matches(&i)) fn(i);
    });
  }
  Instance* nth(const Engine& e, std::size_t n) const;
  Instance* first(const Engine& e) const { return nth(e, 0); }
  Instance* last(const Engine& e) const;
  std::size_t count(const Engine& e) const;

private:
  ObjectType(const char* name, bool (*test)(const Instance*)) : name_(name), test_(test) {}
  const char* name_ = nullptr;
  bool (*test_)(const Instance*) = nullptr;
};

template <class T>
ObjectType objectType() {
  return ObjectType::of<T>();
}

inline Instance* ObjectType::nth(const Engine& e, std::size_t n) const {
  Instance* found = nullptr;
  forEach(const_cast<Engine&>(e), [&](Instance& i) {
    if (!found && n-- == 0) found = &i;
  });
  return found;
}

inline Instance* ObjectType::last(const Engine& e) const {
  Instance* found = nullptr;
  forEach(const_cast<Engine&>(e), [&](Instance& i) { found = &i; });
  return found;
}

inline std::size_t ObjectType::count(const Engine& e) const {
  std::size_t c = 0;
  forEach(const_cast<Engine&>(e), [&](Instance&) { ++c; });
  return c;
}

}  // namespace engine
