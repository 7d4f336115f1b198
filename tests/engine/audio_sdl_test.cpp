// The SDL2_mixer backend, and the muted fallback when there is no sound device.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "audio_test_files.hpp"
#include "engine/sdl/sdl_audio.hpp"

namespace {

// Checks the audio object from makeSdlAudio in both of its states. Muted, for want of a device, it
// still ends sounds as advanceFrame is called; with a device, playback moves in real time and the
// test has to wait for it. The log callback collects the reason when there is no sound.
TEST(SdlAudio, NoDeviceRunsMutedWithOneLogLine) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  std::vector<std::string> log;
  auto a = engine::makeSdlAudio([&log](std::string_view s) { log.emplace_back(s); });
  // The hint holds for the whole process, so it is reset once the backend is made; left in place,
  // the next test would find no driver either and skip.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->muted());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("muted"), std::string::npos);
  // Muted, the game goes on as if sounds played.
  audio_test::TempFolder tmp;
  audio_test::writeWav(tmp.path / "a.wav", 0.1);
  const engine::SoundId s = a->loadSound(tmp.path / "a.wav");
  const engine::PlayId p = a->play(s, 10, false);
  EXPECT_TRUE(a->isPlaying(p));
  // Six frames at 60 a second cover the whole 0.1 second file.
  for (int i = 0; i < 6; ++i) a->advanceFrame();
  EXPECT_FALSE(a->isPlaying(p));
}

TEST(SdlAudio, PlaysStopsAndTracksPosition) {
  std::vector<std::string> log;
  auto a = engine::makeSdlAudio([&log](std::string_view s) { log.emplace_back(s); }, 4);
  if (a->muted()) GTEST_SKIP() << "no audio driver here: " << (log.empty() ? "" : log[0]);
  audio_test::TempFolder tmp;
  audio_test::writeWav(tmp.path / "tone.wav", 1.0);
  EXPECT_EQ(a->loadSound(tmp.path / "missing.wav"), engine::kNoSound);
  const engine::SoundId s = a->openStream(tmp.path / "tone.wav");
  ASSERT_TRUE(a->soundExists(s));
  EXPECT_NEAR(a->soundLength(s), 1.0, 0.01);
  // Looping keeps the one-second tone playing through the wait and the checks after it.
  const engine::PlayId p = a->play(s, 10, true);
  ASSERT_TRUE(a->isPlaying(p));
  a->setGain(p, 0.5f);
  EXPECT_FLOAT_EQ(a->gain(p), 0.5f);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  // A device may take a moment to start; after three seconds the wait gives up, and the check
  // below fails instead of the test hanging.
  while (a->position(p) <= 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(a->position(p), 0);
  EXPECT_LT(a->position(p), 1.0);
  // Four voices: a fifth sound below all of them is refused.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(a->play(s, 10, true).valid());
  EXPECT_FALSE(a->play(s, 1, false).valid());
  a->pauseAll();
  EXPECT_TRUE(a->isPlaying(p));
  a->resumeAll();
  a->stop(p);
  EXPECT_FALSE(a->isPlaying(p));
  EXPECT_DOUBLE_EQ(a->position(p), 0);
  a->freeSound(s);
  EXPECT_FALSE(a->isSoundPlaying(s));
}

}  // namespace
