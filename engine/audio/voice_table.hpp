#pragma once
// Bookkeeping shared by the audio backends: sound slots with generations, and the choice of a
// voice for a new sound by priority.
#include <cstdint>
#include <vector>

#include "engine/audio/audio.hpp"

namespace engine::audio_detail {

template <class Sound>
class SoundTable {
public:
  SoundTable() { slots_.emplace_back(); }
  SoundId add(Sound s) {
    std::uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    ++slot.generation;
    slot.alive = true;
    slot.sound = std::move(s);
    return SoundId{index, slot.generation};
  }
  Sound* get(SoundId id) {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    Slot& s = slots_[id.index];
    return (s.alive && s.generation == id.generation) ? &s.sound : nullptr;
  }
  const Sound* get(SoundId id) const { return const_cast<SoundTable*>(this)->get(id); }
  // Returns the freed sound for its owner to release.
  bool remove(SoundId id, Sound* out) {
    Sound* s = get(id);
    if (!s) return false;
    if (out) *out = std::move(*s);
    *s = Sound{};
    slots_[id.index].alive = false;
    free_.push_back(id.index);
    return true;
  }
  template <class F>
  void each(F f) {
    for (Slot& s : slots_)
      if (s.alive) f(s.sound);
  }
  template <class F>
  void each(F f) const {
    for (const Slot& s : slots_)
      if (s.alive) f(s.sound);
  }

private:
  struct Slot {
    std::uint32_t generation = 0;
    bool alive = false;
    Sound sound{};
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

struct VoiceState {
  bool busy = false;
  std::uint32_t serial = 0;
  SoundId sound;
  int priority = 0;
  bool loop = false;
  float gain = 1;
  std::uint64_t startOrder = 0;
};

// The voice a new sound of `priority` plays on: a free one, else the lowest-priority busy one
// (oldest first) whose priority is not above it; -1 when all are more important.
inline int chooseVoice(const std::vector<VoiceState>& voices, int priority) {
  int best = -1;
  for (std::size_t i = 0; i < voices.size(); ++i)
    if (!voices[i].busy) return static_cast<int>(i);
  for (std::size_t i = 0; i < voices.size(); ++i) {
    const VoiceState& v = voices[i];
    if (v.priority > priority) continue;
    if (best < 0 || v.priority < voices[static_cast<std::size_t>(best)].priority ||
        (v.priority == voices[static_cast<std::size_t>(best)].priority &&
         v.startOrder < voices[static_cast<std::size_t>(best)].startOrder))
      best = static_cast<int>(i);
  }
  return best;
}

}  // namespace engine::audio_detail
