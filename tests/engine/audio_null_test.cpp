// The null audio backend: sounds and streams on the frame clock.
#include <gtest/gtest.h>

#include "audio_test_files.hpp"
#include "engine/audio/audio.hpp"
#include "engine/data/files.hpp"

namespace {

using engine::NullAudio;
using engine::PlayId;
using engine::SoundId;

// Runs the null audio backend by hand: each advanceFrame call moves its clock on by a sixtieth of
// a second, so ends, loop laps and positions are checked by counting frames, with no real waiting.
// The tests follow play and sound ids until they go stale, fill the voices to see which play gives
// way, and read lengths from files that the audio_test helpers write. Each test that plays sounds
// builds its own NullAudio, so no voices or ids carry over.
void frames(engine::Audio& a, int n) {
  for (int i = 0; i < n; ++i) a.advanceFrame();
}

TEST(NullAudio, OnceEndsAfterItsLengthAndLoopsWrap) {
  NullAudio a;
  const SoundId half = a.addSound(0.5);  // 30 frames
  const PlayId once = a.play(half, 10, false);
  const PlayId loop = a.play(half, 10, true);
  ASSERT_TRUE(a.isPlaying(once));
  // Both plays start together, so the counts add up for each: 12 + 17 + 1 = 30 frames end the
  // single play, and 45 more bring the loop to 75, which is 75 - 2 * 30 = 15 frames into its lap.
  frames(a, 12);
  EXPECT_NEAR(a.position(once), 12 / 60.0, 1e-9);
  frames(a, 17);
  EXPECT_TRUE(a.isPlaying(once));  // 29 frames in
  EXPECT_TRUE(a.isSoundPlaying(half));
  a.advanceFrame();
  EXPECT_FALSE(a.isPlaying(once));
  EXPECT_DOUBLE_EQ(a.position(once), 0);  // an ended sound is at 0
  EXPECT_TRUE(a.isPlaying(loop));
  frames(a, 45);  // 75 frames: two and a half laps
  EXPECT_TRUE(a.isPlaying(loop));
  EXPECT_NEAR(a.position(loop), 15 / 60.0, 1e-9);
  // A new sound on the freed voice does not revive the old id.
  const PlayId next = a.play(half, 10, false);
  EXPECT_NE(next, once);
  EXPECT_FALSE(a.isPlaying(once));
}

TEST(NullAudio, StopFreeAndStaleIds) {
  NullAudio a;
  const SoundId s = a.addSound(10);
  const SoundId t = a.addSound(10);
  const PlayId p1 = a.play(s, 0, false), p2 = a.play(s, 0, true), p3 = a.play(t, 0, false);
  a.stop(p1);
  EXPECT_FALSE(a.isPlaying(p1));
  EXPECT_TRUE(a.isPlaying(p2));
  a.stopSound(s);
  EXPECT_FALSE(a.isPlaying(p2));
  EXPECT_TRUE(a.isPlaying(p3));
  a.stopAll();
  EXPECT_FALSE(a.isPlaying(p3));

  const PlayId p4 = a.play(t, 0, false);
  a.freeSound(t);  // stops what plays of it
  EXPECT_FALSE(a.isPlaying(p4));
  EXPECT_FALSE(a.soundExists(t));
  EXPECT_EQ(a.play(t, 0, false), engine::kNoPlay);
  const SoundId u = a.addSound(1);
  // The ids must differ even if the new sound takes over the freed place; otherwise the second
  // freeSound(t) below would remove u.
  EXPECT_NE(u, t);
  EXPECT_FALSE(a.soundExists(t));
  a.freeSound(t);  // stale: nothing happens
  EXPECT_TRUE(a.soundExists(u));
  EXPECT_EQ(a.play(engine::kNoSound, 0, false), engine::kNoPlay);
}

TEST(NullAudio, BusyVoicesGiveWayByPriority) {
  NullAudio a(2);
  const SoundId s = a.addSound(10);
  const PlayId high = a.play(s, 10, false);
  const PlayId low = a.play(s, 5, false);
  struct Case {
    int priority;
    bool plays;
    bool highLeft, lowLeft;
  };
  // Each case starts from {high 10, low 5} playing.
  const Case cases[] = {
      {1, false, true, true},   // below both: refused
      {5, true, true, false},   // equal to the lowest: it gives way
      {7, true, true, false},
      {10, true, true, false},  // the lowest gives way first, not the older equal
  };
  for (const Case& c : cases) {
    // Clears what the case before left playing, so that h and l both get one of the two voices and
    // the order of the table does not matter.
    a.stopAll();
    const PlayId h = a.play(s, 10, false), l = a.play(s, 5, false);
    const PlayId n = a.play(s, c.priority, false);
    EXPECT_EQ(n.valid(), c.plays) << c.priority;
    EXPECT_EQ(a.isPlaying(h), c.highLeft) << c.priority;
    EXPECT_EQ(a.isPlaying(l), c.lowLeft) << c.priority;
  }
  (void)high;
  (void)low;
  // Among equals the oldest gives way.
  a.stopAll();
  const PlayId first = a.play(s, 3, false), second = a.play(s, 3, false);
  EXPECT_TRUE(a.play(s, 3, false).valid());
  EXPECT_FALSE(a.isPlaying(first));
  EXPECT_TRUE(a.isPlaying(second));
}

TEST(NullAudio, StreamsFromFilesPauseAndGain) {
  audio_test::TempFolder tmp;
  std::filesystem::create_directories(tmp.path / "sound/en");
  audio_test::writeWav(tmp.path / "sound/en/hello.wav", 0.25, 22050);
  // 88200 samples at 44100 a second make two seconds, the 120 frames that the pause check below
  // counts on.
  audio_test::writeOggHeaders(tmp.path / "sound/en/phrase.ogg", 44100, 44100 * 2);
  std::filesystem::create_directories(tmp.path / "save");
  engine::Files files(tmp.path, tmp.path / "save");

  NullAudio a;
  EXPECT_EQ(a.openStream(files, "sound/en/missing.ogg"), engine::kNoSound);
  const SoundId wav = a.loadSound(files, "sound/en/hello.wav");
  const SoundId ogg = a.openStream(files, "sound/en/phrase.ogg");
  ASSERT_TRUE(a.soundExists(wav));
  ASSERT_TRUE(a.soundExists(ogg));
  // 0.25 * 22050 is 5512.5 and writeWav drops the half sample, so the file is about 0.00002
  // seconds short, which the tolerance allows for.
  EXPECT_NEAR(a.soundLength(wav), 0.25, 1e-4);
  EXPECT_NEAR(a.soundLength(ogg), 2.0, 1e-9);

  const PlayId p = a.play(ogg, 10, false);
  a.setGain(p, 0);
  EXPECT_FLOAT_EQ(a.gain(p), 0);
  a.setGain(p, 3);
  EXPECT_FLOAT_EQ(a.gain(p), 1);
  frames(a, 60);
  EXPECT_NEAR(a.position(p), 1.0, 1e-9);
  a.pauseAll();
  frames(a, 100);  // paused: the position stays
  EXPECT_TRUE(a.isPlaying(p));
  EXPECT_NEAR(a.position(p), 1.0, 1e-9);
  a.resumeAll();
  // 60 frames before the pause and 59 here make 119 of 120, so the stream must still play; the 100
  // paused frames count for nothing, and one more frame ends it.
  frames(a, 59);
  EXPECT_TRUE(a.isPlaying(p));
  a.advanceFrame();
  EXPECT_FALSE(a.isPlaying(p));
  a.freeSound(ogg);
  EXPECT_FALSE(a.soundExists(ogg));
}

TEST(SoundProbe, LengthsFromHeaders) {
  audio_test::TempFolder tmp;
  audio_test::writeWav(tmp.path / "a.wav", 1.5, 8000);
  audio_test::writeOggHeaders(tmp.path / "b.ogg", 48000, 12000);
  audio_test::write(tmp.path / "c.ogg", {'n', 'o', 't', ' ', 'o', 'g', 'g'});
  EXPECT_NEAR(*engine::probeSoundLength(tmp.path / "a.wav"), 1.5, 1e-3);
  EXPECT_NEAR(*engine::probeSoundLength(tmp.path / "b.ogg"), 0.25, 1e-9);
  // Bytes that are not Ogg pages and a missing file both give an empty result, not a length of
  // zero.
  EXPECT_FALSE(engine::probeSoundLength(tmp.path / "c.ogg"));
  EXPECT_FALSE(engine::probeSoundLength(tmp.path / "none.wav"));
}

}  // namespace
