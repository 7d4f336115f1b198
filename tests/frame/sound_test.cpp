// Sound effects under the settings, and spoken phrases: priorities, languages, fallbacks,
// stalls, call-backs and the music during a phrase, on the null audio clock.
#include <gtest/gtest.h>

#include "engine/audio_test_files.hpp"
#include "frame/sound/obj_fsnd.hpp"
#include "frame/sound/snd.hpp"
#include "frame_fixtures.hpp"

namespace {

using testing_support::HarnessOptions;
using testing_support::TempDir;
using testing_support::TestGame;

// A package of sounds: effects under "sound/fx/", phrases under "sound/<lang>/".
struct SoundGame {
  TempDir pkg;
  std::unique_ptr<TestGame> t;
  SoundGame() {
    add("sound/fx/fx_click.ogg", 0.25);
    add("sound/fx/menu_snd.ogg", 4);
    add("sound/en/hello.ogg", 0.5);  // 30 frames
    add("sound/de/hello.ogg", 0.5);
    add("sound/en/only_en.ogg", 0.5);
    add("sound/en/long.ogg", 2);
    add("sound/en/broken.ogg", 0);  // a file that does not open as a sound
    HarnessOptions o;
    o.package = pkg.path();
    t = std::make_unique<TestGame>(o);
    t->game().addRoom({"tr_blank", 575, 1024, nullptr});
    t->startAt("tr_blank");
  }
  void add(const std::string& rel, double seconds) {
    const auto p = pkg.path() / rel;
    std::filesystem::create_directories(p.parent_path());
    if (seconds > 0)
      audio_test::writeOggHeaders(p, 22050, static_cast<std::uint64_t>(seconds * 22050));
    else
      audio_test::write(p, {'n', 'o', 'p', 'e'});
  }
  Game& game() { return t->game(); }
  engine::Audio& audio() { return t->game().audio(); }
  obj_fsnd* player(engine::InstanceId id) { return game().get<obj_fsnd>(id); }
};

// Receives phrase call-backs on its alarms.
class Listener : public GameObject {
public:
  void onAlarm(int i) override { fired.push_back(i); }
  std::vector<int> fired;
};

TEST(Snd, RefusedWithSoundOrMusicOff) {
  struct Case {
    bool sound, music;
    bool effectPlays, musicPlays;
  };
  const Case cases[] = {{true, true, true, true},
                        {true, false, true, false},
                        {false, true, false, false},
                        {false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sound " << c.sound << " music " << c.music);
    SoundGame sg;
    sg.t->g().sound = c.sound;
    sg.t->g().music = c.music;
    const engine::PlayId fx = snd(sg.game(), "fx_click");
    const engine::PlayId music = snd(sg.game(), menu_snd, true, 1);
    EXPECT_EQ(sg.audio().isPlaying(fx), c.effectPlays);
    EXPECT_EQ(fx.valid(), c.effectPlays);
    EXPECT_EQ(sg.audio().isPlaying(music), c.musicPlays);
    EXPECT_EQ(music.valid(), c.musicPlays);
  }
  SoundGame sg;
  EXPECT_FALSE(snd(sg.game(), "fx_not_in_the_package").valid());
  // Played once by default, looping when asked.
  const engine::PlayId once = snd(sg.game(), "fx_click");
  const engine::PlayId loop = snd(sg.game(), "fx_click", true);
  sg.t->step(20);
  EXPECT_FALSE(sg.audio().isPlaying(once));
  EXPECT_TRUE(sg.audio().isPlaying(loop));
}

TEST(Say, PriorityTable) {
  struct Case {
    int playing, asked;
    bool refused;
  };
  const Case cases[] = {{1, 0, true}, {2, 1, true}, {1, 1, false}, {1, 2, false}, {0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.playing << " then " << c.asked);
    SoundGame sg;
    const engine::InstanceId first = say(sg.game(), "long", engine::noone, 0, 0, 0, c.playing);
    ASSERT_TRUE(sg.game().exists(first));
    sg.t->step(3);
    const engine::PlayId firstSound = sg.player(first)->sound;
    const engine::InstanceId second = say(sg.game(), "hello", engine::noone, 0, 0, 0, c.asked);
    EXPECT_EQ(second == engine::noone, c.refused);
    EXPECT_EQ(sg.audio().isPlaying(firstSound), c.refused);
    if (!c.refused) {
      EXPECT_TRUE(sg.audio().isPlaying(sg.player(second)->sound));
      // The silenced phrase ends as a finished one on its next step.
      sg.t->step();
      EXPECT_FALSE(sg.game().exists(first));
    }
  }
}

TEST(Say, LanguagesAndFallbacks) {
  struct Case {
    const char* lang;
    const char* phrase;
    const char* path;  // nullptr: nothing to play
  };
  const Case cases[] = {
      {"de", "hello", "sound/de/hello.ogg"},
      {"de", "only_en", "sound/en/only_en.ogg"},  // missing in German: the English one
      {"ru", "hello", "sound/en/hello.ogg"},
      {"en", "hello.ogg", "sound/en/hello.ogg"},  // an extension is kept
      // only the game's seven codes reach the path
      {"XX", "hello", "sound/en/hello.ogg"},
      {"../de", "hello", "sound/en/hello.ogg"},
      {"de/../../x", "hello", "sound/en/hello.ogg"},
      {"", "hello", "sound/en/hello.ogg"},
      {"en", "nothing", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.phrase);
    SoundGame sg;
    sg.t->g().current_mod = c.lang;
    const engine::InstanceId id = say(sg.game(), c.phrase);
    if (!c.path) {
      EXPECT_EQ(id, engine::noone);
      continue;
    }
    ASSERT_NE(id, engine::noone);
    EXPECT_EQ(sg.player(id)->f_name, c.path);
    EXPECT_TRUE(sg.audio().isPlaying(sg.player(id)->sound));
  }
  // A phrase missing in every language calls back at once and returns none.
  for (const char* lang : {"en", "ru", "de", "es", "fr", "pt", "tr"}) {
    SCOPED_TRACE(lang);
    SoundGame sg;
    sg.t->g().current_mod = lang;
    Listener& cb = sg.game().create<Listener>(0, 0, 0);
    EXPECT_EQ(say(sg.game(), "nothing", cb.id(), 3, 7), engine::noone);
    EXPECT_EQ(cb.alarm[3], 7);
    EXPECT_EQ(sg.game().count<obj_fsnd>(), 0u);
    EXPECT_TRUE(sg.t->logged("sound/" + std::string(lang) + "/nothing.ogg"));
  }
}

TEST(Say, EndingsAndCallBacks) {
  struct Case {
    const char* what;
    const char* phrase;
    int pause;
    bool soundOn;
    bool stall;       // the audio is paused (the position stops moving)
    int endFrame;     // frame after the start at which the call-back fires (-1: never)
    bool killedLine;
  };
  const Case cases[] = {
      // 30 frames of phrase; the end is seen on the step after the position returns to 0
      {"phrase over", "hello", 0, true, false, 31, false},
      {"phrase over with a pause", "hello", 20, true, false, 51, false},
      {"sound off", "hello", 20, false, false, 0, false},
      {"a phrase that stalls", "hello", 20, true, true, 10, true},
      {"a file that does not play", "broken", 20, true, false, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SoundGame sg;
    sg.t->g().sound = c.soundOn;
    Listener& cb = sg.game().create<Listener>(0, 0, 0);
    if (c.stall) sg.audio().pauseAll();
    const engine::InstanceId id = say(sg.game(), c.phrase, cb.id(), 2, 1, c.pause);
    int fired = cb.fired.empty() && cb.alarm[2] == 1 ? 0 : -1;
    for (int f = 1; f <= 80 && fired < 0; ++f) {
      sg.t->step();
      if (!cb.fired.empty()) fired = f - 1;  // the alarm set to 1 fires on the next frame
    }
    if (c.endFrame == 0) {
      EXPECT_EQ(id, engine::noone);
      EXPECT_EQ(cb.alarm[2], 1);
    } else {
      EXPECT_EQ(fired, c.endFrame);
    }
    EXPECT_EQ(sg.t->logged("KIlll true"), c.killedLine);
    EXPECT_EQ(sg.game().count<obj_fsnd>(), 0u);
  }
  // Ended by the room end: sound stopped, no call-back.
  SoundGame sg;
  Listener& cb = sg.game().create<Listener>(0, 0, 0);
  cb.persistent = true;
  const engine::InstanceId id = say(sg.game(), "long", cb.id(), 2, 1);
  const engine::PlayId playing = sg.player(id)->sound;
  sg.game().room_goto(sg.game().addRoom({"tr_other", 575, 1024, nullptr}));
  sg.t->step(3);
  EXPECT_FALSE(sg.audio().isPlaying(playing));
  EXPECT_EQ(cb.alarm[2], -1);
  EXPECT_TRUE(cb.fired.empty());
}

TEST(Say, MusicDuringAPhraseFrameByFrame) {
  SoundGame sg;
  engine::Audio& audio = sg.audio();
  const engine::PlayId music = snd(sg.game(), menu_snd, true, 1);
  sg.t->step(6);
  const engine::InstanceId id = say(sg.game(), "hello");
  const engine::PlayId phrase = sg.player(id)->sound;
  const double start = audio.position(music);
  for (int f = 1; f <= 40; ++f) {
    SCOPED_TRACE(f);
    sg.t->step();
    // The music neither pauses nor ducks: it goes on a frame at a time at full gain.
    EXPECT_TRUE(audio.isPlaying(music));
    EXPECT_NEAR(audio.position(music), start + f / 60.0, 1e-9);
    EXPECT_FLOAT_EQ(audio.gain(music), 1);
    EXPECT_EQ(audio.isPlaying(phrase), f < 30);
    EXPECT_EQ(sg.game().exists(id), f < 31);
  }
}

}  // namespace
