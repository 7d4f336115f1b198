// The SDL2_mixer backend. Every sound, streams included, is decoded into memory when loaded and
// plays on a mixer channel; the mixer's music channel (one stream at a time) is not used, so that
// a voice phrase and the menu music can play together.
#include "engine/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "engine/audio/voice_table.hpp"

namespace engine {

namespace {

using audio_detail::VoiceState;

// Loaded sounds sit in a table as chunks already in the device's sample format, and each play
// borrows one mixer channel whose bookkeeping is the voice of the same index. A PlayId carries the
// channel number plus one and a serial, so the calls that take one go through voice(), which turns
// away a handle whose channel has since been reused. The end of a sound is noticed by polling
// Mix_Playing, while the audio thread only advances the byte counters that position() reads. The
// factory opens the device before it builds the backend, whose destructor closes it again; if
// opening fails, a muted backend is returned instead.
struct SdlSound {
  Mix_Chunk* chunk = nullptr;
  double length = 0;
  bool stream = false;
};

// Bytes a channel has mixed since its sound started (written on the audio thread).
struct ChannelClock {
  std::atomic<std::uint64_t> bytes{0};
};

// A mixer effect that leaves the samples as they are and only adds up their length. Relaxed order
// is enough because the counter guards no other data.
void countBytes(int, void*, int len, void* udata) {
  static_cast<ChannelClock*>(udata)->bytes.fetch_add(static_cast<std::uint64_t>(len),
                                                     std::memory_order_relaxed);
}

class SdlAudio final : public Audio {
public:
  SdlAudio(int voices, int freq, Uint16 format, int channels)
      : voices_(static_cast<std::size_t>(voices)),
        clocks_(std::make_unique<ChannelClock[]>(static_cast<std::size_t>(voices))) {
    // For 44100 Hz, two channels and 16-bit samples this is 44100 * 2 * 2 = 176400.
    bytesPerSecond_ = static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    Mix_AllocateChannels(voices);
  }

  ~SdlAudio() override {
    // Channels stop before the chunks they read are freed, and the chunks go before the device
    // closes.
    Mix_HaltChannel(-1);
    sounds_.each([](SdlSound& s) {
      if (s.chunk) Mix_FreeChunk(s.chunk);
    });
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  const char* backendName() const override { return "sdl-mixer"; }
  bool muted() const override { return false; }

  SoundId loadSound(const std::filesystem::path& file) override { return load(file, false); }
  SoundId openStream(const std::filesystem::path& file) override { return load(file, true); }

  void freeSound(SoundId sound) override {
    if (!sounds_.get(sound)) return;
    // Halts the voices still reading the chunk and clears their busy flags before it is freed.
    stopSound(sound);
    SdlSound s;
    sounds_.remove(sound, &s);
    if (s.chunk) Mix_FreeChunk(s.chunk);
  }
  bool soundExists(SoundId sound) const override { return sounds_.get(sound) != nullptr; }
  double soundLength(SoundId sound) const override {
    const SdlSound* s = sounds_.get(sound);
    return s ? s->length : 0;
  }

  PlayId play(SoundId sound, int priority, bool loop) override {
    const SdlSound* s = sounds_.get(sound);
    if (!s || !s->chunk) return kNoPlay;
    // The choice below must see current busy flags, and a sound that ran out does not clear its
    // own.
    refresh();
    const int ch = audio_detail::chooseVoice(voices_, priority);
    if (ch < 0) return kNoPlay;
    VoiceState& v = voices_[static_cast<std::size_t>(ch)];
    if (v.busy) Mix_HaltChannel(ch);  // also drops the channel's effects
    clocks_[static_cast<std::size_t>(ch)].bytes.store(0);
    Mix_RegisterEffect(ch, countBytes, nullptr, &clocks_[static_cast<std::size_t>(ch)]);
    // A channel keeps the volume of its previous play; full volume matches the gain of 1 stored
    // below.
    Mix_Volume(ch, MIX_MAX_VOLUME);
    if (Mix_PlayChannel(ch, s->chunk, loop ? -1 : 0) != ch) {
      // Left registered, the counter would run twice per buffer for the channel's next sound.
      Mix_UnregisterAllEffects(ch);
      v.busy = false;
      return kNoPlay;
    }
    // Mix_Pause(-1) reached only the channels active at that time, so a sound started later needs
    // its own pause.
    if (pausedAll_) Mix_Pause(ch);
    // The new serial makes older handles to this channel stale: channel 3 with serial 7 gives
    // PlayId{4, 8}, and {4, 7} no longer matches.
    const std::uint32_t serial = v.serial + 1;
    v = VoiceState{true, serial, sound, priority, loop, 1, ++order_};
    return PlayId{static_cast<std::uint32_t>(ch + 1), serial};
  }

  void stop(PlayId play) override {
    if (voice(play)) halt(static_cast<int>(play.voice - 1));
  }
  void stopSound(SoundId sound) override {
    for (std::size_t i = 0; i < voices_.size(); ++i)
      if (voices_[i].busy && voices_[i].sound == sound) halt(static_cast<int>(i));
  }
  void stopAll() override {
    for (std::size_t i = 0; i < voices_.size(); ++i)
      if (voices_[i].busy) halt(static_cast<int>(i));
  }
  bool isPlaying(PlayId play) const override { return voice(play) != nullptr; }
  bool isSoundPlaying(SoundId sound) const override {
    // The busy flag can outlast the sound, so the mixer is asked as well; a paused channel still
    // counts as playing.
    for (std::size_t i = 0; i < voices_.size(); ++i)
      if (voices_[i].busy && voices_[i].sound == sound && Mix_Playing(static_cast<int>(i)))
        return true;
    return false;
  }
  void setGain(PlayId play, float gain) override {
    VoiceState* v = voice(play);
    if (!v) return;
    v->gain = std::clamp(gain, 0.0f, 1.0f);
    // A gain of 0.5 becomes 64 of the mixer's 128 steps.
    Mix_Volume(static_cast<int>(play.voice - 1), static_cast<int>(std::lround(v->gain * MIX_MAX_VOLUME)));
  }
  float gain(PlayId play) const override {
    const VoiceState* v = voice(play);
    return v ? v->gain : 0;
  }
  double position(PlayId play) const override {
    const VoiceState* v = voice(play);
    if (!v) return 0;
    const SdlSound* s = sounds_.get(v->sound);
    const double t = clocks_[play.voice - 1].bytes.load(std::memory_order_relaxed) / bytesPerSecond_;
    if (!s || s->length <= 0) return t;
    // After 5 seconds of mixing, a 2-second sound is at 1 when looping and at 2 when not.
    return v->loop ? std::fmod(t, s->length) : std::min(t, s->length);
  }

  void pauseAll() override {
    pausedAll_ = true;
    Mix_Pause(-1);
  }
  void resumeAll() override {
    pausedAll_ = false;
    Mix_Resume(-1);
  }
  bool pausedAll() const override { return pausedAll_; }
  int voiceCount() const override { return static_cast<int>(voices_.size()); }
  AudioUsage usage() const override {
    AudioUsage u;
    sounds_.each([&](const SdlSound& s) {
      const std::size_t bytes = s.chunk ? s.chunk->alen : 0;
      if (s.stream) {
        ++u.streams;
        u.streamBytes += bytes;
      } else {
        ++u.sounds;
        u.soundBytes += bytes;
      }
    });
    return u;
  }

private:
  SoundId load(const std::filesystem::path& file, bool stream) {
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) return kNoSound;
    // The loader has converted the samples to the device's format, so 352800 bytes at 176400 per
    // second last 2 seconds.
    const double len = bytesPerSecond_ > 0 ? c->alen / bytesPerSecond_ : 0;
    return sounds_.add({c, len, stream});
  }
  void halt(int ch) {
    Mix_HaltChannel(ch);
    voices_[static_cast<std::size_t>(ch)].busy = false;
  }
  // Voices whose sound has ended are free again.
  void refresh() {
    for (std::size_t i = 0; i < voices_.size(); ++i)
      if (voices_[i].busy && !Mix_Playing(static_cast<int>(i))) voices_[i].busy = false;
  }
  // Returns null for a voice number out of range, a stale serial or an ended sound; in the last
  // case it also frees the voice.
  VoiceState* voice(PlayId p) {
    if (p.voice == 0 || p.voice > voices_.size()) return nullptr;
    VoiceState& v = voices_[p.voice - 1];
    if (!v.busy || v.serial != p.serial) return nullptr;
    if (!Mix_Playing(static_cast<int>(p.voice - 1))) {
      v.busy = false;
      return nullptr;
    }
    return &v;
  }
  const VoiceState* voice(PlayId p) const { return const_cast<SdlAudio*>(this)->voice(p); }

  audio_detail::SoundTable<SdlSound> sounds_;
  std::vector<VoiceState> voices_;
  std::unique_ptr<ChannelClock[]> clocks_;
  double bytesPerSecond_ = 0;
  std::uint64_t order_ = 0;
  bool pausedAll_ = false;
};

}  // namespace

std::unique_ptr<Audio> makeSdlAudio(AudioLog log, int voices) {
  voices = std::max(1, voices);
  auto muted = [&](const std::string& why) -> std::unique_ptr<Audio> {
    if (log) log("audio: no sound device (" + why + "), running muted");
    return std::make_unique<NullAudio>(voices, true);
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return muted(SDL_GetError());
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Copied before the shutdown calls, which may change SDL's error text.
    std::string why = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return muted(why);
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // The opened format can differ from the requested one, and lengths and positions depend on the
  // real byte rate.
  Mix_QuerySpec(&freq, &format, &channels);
  return std::make_unique<SdlAudio>(voices, freq, format, channels);
}

}  // namespace engine
