/*
 * Simulates sound playback by counting game frames, so nothing is heard but sounds still start,
 * loop and end on time. play claims a voice and hands out a PlayId, and advanceFrame moves each
 * busy voice on by one frame and frees it when its sound is over. The other playback calls find
 * the voice through that PlayId or search for the sound's id. advanceFrame must run once per
 * frame, or a playing sound never ends by itself.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/audio/voice_table.hpp"

namespace engine {

using audio_detail::VoiceState;

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
struct NullSound {
  double length = 0;
  bool stream = false;
};
}  // namespace

// voices and positions run in parallel: entry i of both belongs to one voice.
struct NullAudio::Impl {
  audio_detail::SoundTable<NullSound> sounds;
  std::vector<VoiceState> voices;
  std::vector<std::uint64_t> positions;  // frames played (within the sound when looping)
  std::uint64_t order = 0;

  // Turns a PlayId into its voice, or null when it is stale. Ids count from 1 because 0 means
  // none, and the serial check rejects an id whose voice has since gone to another sound.
  VoiceState* voice(PlayId p) {
    if (p.voice == 0 || p.voice > voices.size()) return nullptr;
    VoiceState& v = voices[p.voice - 1];
    return (v.busy && v.serial == p.serial) ? &v : nullptr;
  }
  const VoiceState* voice(PlayId p) const { return const_cast<Impl*>(this)->voice(p); }
};

NullAudio::NullAudio(int voices, bool muted) : impl_(std::make_unique<Impl>()), muted_(muted) {
  // At least one voice exists even when zero or fewer are asked for.
  impl_->voices.resize(static_cast<std::size_t>(std::max(1, voices)));
  impl_->positions.resize(impl_->voices.size(), 0);
}

NullAudio::~NullAudio() = default;

const char* NullAudio::backendName() const { return muted_ ? "muted" : "null"; }

SoundId NullAudio::addSound(double seconds, bool stream) {
  return impl_->sounds.add({std::max(0.0, seconds), stream});
}

SoundId NullAudio::loadSound(const std::filesystem::path& file) {
  auto len = probeSoundLength(file);
  return len ? addSound(*len, false) : kNoSound;
}

SoundId NullAudio::openStream(const std::filesystem::path& file) {
  auto len = probeSoundLength(file);
  return len ? addSound(*len, true) : kNoSound;
}

void NullAudio::freeSound(SoundId sound) {
  if (!impl_->sounds.get(sound)) return;
  stopSound(sound);
  impl_->sounds.remove(sound, nullptr);
}

bool NullAudio::soundExists(SoundId sound) const { return impl_->sounds.get(sound) != nullptr; }

double NullAudio::soundLength(SoundId sound) const {
  const NullSound* s = impl_->sounds.get(sound);
  return s ? s->length : 0;
}

PlayId NullAudio::play(SoundId sound, int priority, bool loop) {
  const NullSound* s = impl_->sounds.get(sound);
  if (!s) return kNoPlay;
  const int i = audio_detail::chooseVoice(impl_->voices, priority);
  if (i < 0) return kNoPlay;
  VoiceState& v = impl_->voices[static_cast<std::size_t>(i)];
  // A new serial makes the PlayId of a sound pushed off this voice stale, so its late stop or
  // setGain cannot touch the new one.
  const std::uint32_t serial = v.serial + 1;
  v = VoiceState{true, serial, sound, priority, loop, 1, ++impl_->order};
  impl_->positions[static_cast<std::size_t>(i)] = 0;
  return PlayId{static_cast<std::uint32_t>(i + 1), serial};
}

void NullAudio::stop(PlayId play) {
  if (VoiceState* v = impl_->voice(play)) v->busy = false;
}

void NullAudio::stopSound(SoundId sound) {
  for (VoiceState& v : impl_->voices)
    if (v.busy && v.sound == sound) v.busy = false;
}

void NullAudio::stopAll() {
  for (VoiceState& v : impl_->voices) v.busy = false;
}

bool NullAudio::isPlaying(PlayId play) const { return impl_->voice(play) != nullptr; }

bool NullAudio::isSoundPlaying(SoundId sound) const {
  for (const VoiceState& v : impl_->voices)
    if (v.busy && v.sound == sound) return true;
  return false;
}

void NullAudio::setGain(PlayId play, float gain) {
  if (VoiceState* v = impl_->voice(play)) v->gain = std::clamp(gain, 0.0f, 1.0f);
}

float NullAudio::gain(PlayId play) const {
  const VoiceState* v = impl_->voice(play);
  return v ? v->gain : 0;
}

double NullAudio::position(PlayId play) const {
  if (!impl_->voice(play)) return 0;
  return static_cast<double>(impl_->positions[play.voice - 1]) * kFrameSeconds;
}

void NullAudio::advanceFrame() {
  ++frame_;
  // A pause freezes the positions but not frame_, which has already counted this frame.
  if (paused_) return;
  for (std::size_t i = 0; i < impl_->voices.size(); ++i) {
    VoiceState& v = impl_->voices[i];
    if (!v.busy) continue;
    const NullSound* s = impl_->sounds.get(v.sound);
    std::uint64_t& played = impl_->positions[i];
    // Frees the voice even when looping, since a length of zero gives nothing to repeat.
    if (!s || s->length <= 0) {
      v.busy = false;
      continue;
    }
    // Counted in whole frames so that a sound of n / 60 s ends after exactly n frames.
    const auto frames = static_cast<std::uint64_t>(std::max(1.0, std::ceil(s->length * 60 - 1e-6)));
    // A sound of 0.025 s makes 1.5 frames, rounded up to 2, and so ends on the second advance.
    if (++played >= frames) {
      if (v.loop) {
        played -= frames;
      } else {
        v.busy = false;
        played = 0;
      }
    }
  }
}

int NullAudio::voiceCount() const { return static_cast<int>(impl_->voices.size()); }

std::unique_ptr<Audio> makeNullAudio(int voices) { return std::make_unique<NullAudio>(voices); }

}  // namespace engine
