#pragma once
// Sounds and streams. The null backend's clock advances with the game's frames (tests; also what
// runs when there is no sound device: the game is then muted and goes on as if the sounds
// played). The SDL2_mixer backend is in engine/sdl.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class Files;

using AudioLog = std::function<void(std::string_view)>;

// A sound asset or an opened stream. A freed one's id is stale forever.
struct SoundId {
  std::uint32_t index = 0;  // 0 = none
  std::uint32_t generation = 0;
  bool valid() const { return index != 0; }
  friend bool operator==(const SoundId&, const SoundId&) = default;
};
constexpr SoundId kNoSound{};

// One playing instance of a sound. Stale once it ends or is stopped.
struct PlayId {
  std::uint32_t voice = 0;  // 0 = none
  std::uint32_t serial = 0;
  bool valid() const { return voice != 0; }
  friend bool operator==(const PlayId&, const PlayId&) = default;
};
constexpr PlayId kNoPlay{};

// What a backend holds of sounds (the memory report): loaded sounds and opened streams, and
// the bytes of their decoded samples.
struct AudioUsage {
  std::size_t sounds = 0, soundBytes = 0;
  std::size_t streams = 0, streamBytes = 0;
};

class Audio {
public:
  virtual ~Audio() = default;

  virtual const char* backendName() const = 0;
  // True when there is no sound device: nothing is heard, everything else works.
  virtual bool muted() const = 0;

  // A whole sound (Ogg Vorbis or WAV) from a file; kNoSound when it cannot be read.
  virtual SoundId loadSound(const std::filesystem::path& file) = 0;
  SoundId loadSound(const Files& files, std::string_view rel);
  // An Ogg stream from a file, played like a sound; free it with freeSound.
  virtual SoundId openStream(const std::filesystem::path& file) = 0;
  SoundId openStream(const Files& files, std::string_view rel);
  // Stops the asset's playing instances and frees it. A stale id does nothing.
  virtual void freeSound(SoundId sound) = 0;
  virtual bool soundExists(SoundId sound) const = 0;
  // Length in seconds (0 when unknown or stale).
  virtual double soundLength(SoundId sound) const = 0;

  // Plays a sound once or looping. When every voice is busy, the one of lowest priority (the
  // oldest among equals) gives way if its priority is not above this one's; else kNoPlay.
  virtual PlayId play(SoundId sound, int priority, bool loop) = 0;
  virtual void stop(PlayId play) = 0;
  virtual void stopSound(SoundId sound) = 0;  // every playing instance of it
  virtual void stopAll() = 0;
  virtual bool isPlaying(PlayId play) const = 0;  // paused instances are still playing
  virtual bool isSoundPlaying(SoundId sound) const = 0;
  // Gain 0..1 of a playing instance.
  virtual void setGain(PlayId play, float gain) = 0;
  virtual float gain(PlayId play) const = 0;
  // Seconds into the sound (within its length when looping); 0 when not playing.
  virtual double position(PlayId play) const = 0;

  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
  virtual bool pausedAll() const = 0;

  // Called once per game frame. The null backend's clock advances 1/60 s; a device ignores it.
  virtual void advanceFrame() {}
  virtual int voiceCount() const = 0;
  virtual AudioUsage usage() const { return {}; }
};

// The null backend with `voices` voices. `lengthOf` tells a file's length in seconds
// (default: read from the WAV or Ogg Vorbis header; a file it cannot read does not load).
class NullAudio : public Audio {
public:
  explicit NullAudio(int voices = 32, bool muted = false);
  ~NullAudio() override;

  // A sound of the given length with no file behind it (tests).
  SoundId addSound(double seconds, bool stream = false);

  using Audio::loadSound;
  using Audio::openStream;
  const char* backendName() const override;
  bool muted() const override { return muted_; }
  SoundId loadSound(const std::filesystem::path& file) override;
  SoundId openStream(const std::filesystem::path& file) override;
  void freeSound(SoundId sound) override;
  bool soundExists(SoundId sound) const override;
  double soundLength(SoundId sound) const override;
  PlayId play(SoundId sound, int priority, bool loop) override;
  void stop(PlayId play) override;
  void stopSound(SoundId sound) override;
  void stopAll() override;
  bool isPlaying(PlayId play) const override;
  bool isSoundPlaying(SoundId sound) const override;
  void setGain(PlayId play, float gain) override;
  float gain(PlayId play) const override;
  double position(PlayId play) const override;
  void pauseAll() override { paused_ = true; }
  void resumeAll() override { paused_ = false; }
  bool pausedAll() const override { return paused_; }
  void advanceFrame() override;
  int voiceCount() const override;
  // Frames advanced so far.
  std::uint64_t frame() const { return frame_; }

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool muted_;
  bool paused_ = false;
  std::uint64_t frame_ = 0;
};

std::unique_ptr<Audio> makeNullAudio(int voices = 32);

// Length in seconds of a WAV or Ogg Vorbis file, read from its headers.
std::optional<double> probeSoundLength(const std::filesystem::path& file);

}  // namespace engine
