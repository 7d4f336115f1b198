// The task screen: its sequence frame by frame, the skip button and the back key, where the
// player came from, the places of one to five tags, level data it cannot play, sound off, and
// the cloud's surfaces.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dressup/leveltags/oDrpLevelTag.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/sprites/skeleton_sprites.hpp"
#include "levels/task/shCutOutTexture.hpp"
#include "task_fixture.hpp"

namespace {

using task_test::TaskWorld;

// What one frame of the task screen holds.
struct Frame {
  std::string room;
  bool nextBtn = false, strip = false, girl = false, cloud = false;
  float girlAlpha = -1;
  std::string band;  // the strip's animation, "held" appended while it waits
  std::array<float, 4> tags{};
  std::array<bool, 4> tagSounds{};
  float fade = 0;
  int depth = 0;
  bool voice = false;
  bool cloudSound = false, lineSound = false;
  std::size_t enterEvents = 0, finishEvents = 0;
};

// Something done on a frame of the sequence: a tap on the skip button or the back key.
enum class Act { None, TapSkip, BackKey };

struct Timeline {
  std::vector<Frame> frames;  // frames[f] = frame f after the room's first frame (frame 0)
  std::string gesture;
  std::vector<std::string> finish;  // the "finish" events
  // The first frame for which the predicate holds; -1 for none.
  int first(const std::function<bool(const Frame&)>& p) const {
    for (std::size_t f = 0; f < frames.size(); ++f)
      if (p(frames[f])) return static_cast<int>(f);
    return -1;
  }
};

// Plays the task screen of (series, index) until the dress-up screen (or another room) has
// started, doing `act` on frame `at`.
Timeline play(TaskWorld& w, int series, int index, Act act = Act::None, int at = -1,
              const char* from = "rm_menu") {
  dynamic_cast<engine::SimulatedAnalytics&>(w.t->analytics()).clear();
  w.enter(series, index, from);
  Timeline run;
  auto record = [&] {
    Frame f;
    const oDrpData* data = w.t->first<oDrpData>();
    const std::string eventArg1 = data ? data->eventArg1 : "";
    f.room = w.t->roomName();
    if (oDrpTaskController* c = w.controller()) {
      f.fade = c->goToPhotoAlpha;
      f.depth = c->depth();
      f.voice = c->dollSound.valid() && w.t->audio().isPlaying(c->dollSound);
    }
    f.nextBtn = w.nextBtn() != nullptr;
    if (oDpTaskTags* s = w.strip()) {
      f.strip = true;
      if (engine::SkeletonInstance* band = s->band())
        f.band = std::string(band->animation()) + (band->held() ? " held" : "");
      for (int k = 0; k < 4; ++k) {
        f.tags[static_cast<std::size_t>(k)] = s->tagAlpha(k);
        f.tagSounds[static_cast<std::size_t>(k)] = s->tagSound(k).valid();
      }
    }
    if (oDrpGirl* g = w.girl()) {
      f.girl = true;
      f.girlAlpha = g->image_alpha;
    }
    f.cloud = w.t->exists<oDrpTaskCloud>() && w.t->exists<oDrpTaskCloudTexture>() &&
              w.t->exists<oDrpTaskCloudBorder>();
    f.cloudSound = w.playing("fx_cloud");
    f.lineSound = w.playing("fx_start_line");
    f.enterEvents = w.events(eventArg1).size();
    run.finish.clear();
    for (const std::string& e : w.events(eventArg1))
      if (e.find("2_preview_movie+finish") != std::string::npos) run.finish.push_back(e);
    f.finishEvents = run.finish.size();
    run.frames.push_back(f);
  };
  record();
  auto onTheWay = [&] {
    const std::string& room = run.frames.back().room;
    return room == "rMgDressupTask" || room == "rm_free_res";
  };
  for (int f = 1; f < 700 && onTheWay(); ++f) {
    if (f == at && act == Act::TapSkip) w.t.touchDown(475, 924);
    if (f == at && act == Act::BackKey) w.t.input().setBack(true);
    w.t.step(1);
    if (f == at) {
      w.t.touchUp();
      w.t.input().setBack(false);
    }
    record();
    if (oDrpGirl* g = w.girl(); g && run.gesture.empty()) run.gesture = g->animationName();
  }
  return run;
}

// The strip opens on frame 192: the cloud arms its three seconds on frame 13 before the strip's
// own timers count down on that frame.
constexpr int kStripOpens = 13 + 180 - 1;

// The frame the strip's "start" ends on: its length in frames after it opened.
int startEnd(TaskWorld& w) {
  const auto data =
      skeletonOfSprite(w.game(), loadSprite(w.game(), kTaskTagBarFile, "spDressupTaskTagBar"));
  engine::SkeletonInstance band(data);
  band.play("start");
  return kStripOpens + static_cast<int>(std::lround(band.duration() * 60)) - 1;
}

}  // namespace

// Level (0, 1) with two tags, from the main menu, left to run.
TEST(TaskScreen, SequenceFrameByFrame) {
  TaskWorld w;
  const int end = startEnd(w);
  const Timeline r = play(w, 0, 1);
  const auto& f = r.frames;
  ASSERT_GT(f.size(), static_cast<std::size_t>(end + 100));

  // Frame 2: the skip button 100 in from the view's right and bottom edges, the strip 300
  // above the room centre, both at -60.
  EXPECT_EQ(r.first([](const Frame& x) { return x.nextBtn && x.strip; }), 2);
  {
    TaskWorld at;
    at.enter(0, 1);
    at.t.step(2);
    EXPECT_FLOAT_EQ(at.nextBtn()->x, 475);
    EXPECT_FLOAT_EQ(at.nextBtn()->y, 924);
    EXPECT_EQ(at.nextBtn()->depth(), -60);
    EXPECT_FLOAT_EQ(at.strip()->x, 287.5f);
    EXPECT_FLOAT_EQ(at.strip()->y, 212);
    EXPECT_EQ(at.strip()->depth(), -60);
    EXPECT_EQ(f[2].band, "start held") << "the strip waits on its first frame";
    // Frame 4: the girl 100 left of and 430 below the centre, moved down by half her height,
    // at scale 1, transparent, in her gesture, saying its line.
    at.t.step(2);
    oDrpGirl* girl = at.girl();
    ASSERT_TRUE(girl);
    EXPECT_FLOAT_EQ(girl->x, 187.5f);
    EXPECT_FLOAT_EQ(girl->y, 942 + girl->fnGetOffsetY());
    EXPECT_FLOAT_EQ(girl->image_xscale, 1);
    EXPECT_EQ(girl->depth(), -55);
    EXPECT_TRUE(at.playing("mk_doll_6_" + std::string(girl->animationName())));
  }
  EXPECT_EQ(r.first([](const Frame& x) { return x.girl; }), 4);
  EXPECT_TRUE(r.gesture == "head" || r.gesture == "idea" || r.gesture == "think") << r.gesture;
  const std::vector<float> alpha = {0, 0, 0.35f, 0.7f, 1, 1};
  for (std::size_t k = 0; k < alpha.size(); ++k) EXPECT_NEAR(f[4 + k].girlAlpha, alpha[k], 1e-5f);
  EXPECT_TRUE(f[4].voice);
  EXPECT_EQ(f[3].enterEvents, 0u);
  EXPECT_EQ(f[4].enterEvents, 1u);

  // Frame 13: the cloud with its sound; three seconds later the strip opens with its sound.
  EXPECT_EQ(r.first([](const Frame& x) { return x.cloud; }), 13);
  EXPECT_TRUE(f[13].cloudSound);
  EXPECT_EQ(f[kStripOpens - 1].band, "start held");
  EXPECT_EQ(f[kStripOpens].band, "start");
  EXPECT_TRUE(f[kStripOpens].lineSound);
  EXPECT_FALSE(f[kStripOpens - 1].lineSound);
  EXPECT_EQ(r.first([](const Frame& x) { return x.band == "idle"; }), end);

  // Ten frames later tag 1 fades in over ten frames with its sound; the frame after, tag 2.
  const int t1 = end + 10, t2 = t1 + 11;
  for (int k = 0; k <= 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(f[static_cast<std::size_t>(t1 + k)].tags[0], std::min(1.0f, 0.1f * (k + 1)), 1e-5f);
    EXPECT_NEAR(f[static_cast<std::size_t>(t2 + k)].tags[1], std::min(1.0f, 0.1f * (k + 1)), 1e-5f);
  }
  EXPECT_FLOAT_EQ(f[static_cast<std::size_t>(t1 - 1)].tags[0], 0);
  EXPECT_FALSE(f[static_cast<std::size_t>(t1 - 1)].tagSounds[0]);
  EXPECT_TRUE(f[static_cast<std::size_t>(t1)].tagSounds[0]);
  EXPECT_FLOAT_EQ(f[static_cast<std::size_t>(t2 - 1)].tags[1], 0);
  EXPECT_TRUE(f[static_cast<std::size_t>(t2)].tagSounds[1]);
  EXPECT_FALSE(f.back().tagSounds[2]) << "no third tag";

  // Sixty frames after the last tag the white fade: a tenth a frame in front of everything,
  // then the dress-up screen and the "finish" event.
  const int fade = t2 + 70;
  EXPECT_EQ(r.first([](const Frame& x) { return x.fade > 0; }), fade);
  EXPECT_EQ(f[static_cast<std::size_t>(fade - 1)].depth, 0);
  EXPECT_EQ(f[static_cast<std::size_t>(fade)].depth, oDrpTaskController::kFadeDepth);
  for (int k = 0; k < 10; ++k)
    EXPECT_NEAR(f[static_cast<std::size_t>(fade + k)].fade, 0.1f * (k + 1), 1e-5f) << k;
  EXPECT_EQ(f[static_cast<std::size_t>(fade + 9)].finishEvents, 0u);
  EXPECT_EQ(f[static_cast<std::size_t>(fade + 10)].finishEvents, 1u);
  EXPECT_EQ(r.finish, std::vector<std::string>{R"({"2_preview_movie+finish":{"full":")" +
                                               std::to_string(w.t.g().run_count) + R"("}})"});
  EXPECT_EQ(f.back().room, "rMgDressupMain");
  EXPECT_LE(static_cast<int>(f.size()) - 1, fade + 13);
  // The girl and the level go on to the dress-up screen.
  EXPECT_TRUE(w.girl());
  EXPECT_TRUE(w.t->exists<oDrpData>());
}

// The skip button starts the fade when its press is done, at any time; the back key does
// nothing here; sound off keeps the timing.
TEST(TaskScreen, SkipButtonBackKeyAndSoundOff) {
  TaskWorld w;
  // The frame the dress-up screen starts on when nothing is done.
  const int full = static_cast<int>(play(w, 0, 0).frames.size()) - 1;
  const int end = startEnd(w);
  struct Case {
    const char* what;
    Act act;
    int at;  // frame of the tap or key; -1: relative to the end of the tags, see below
    bool soundOff = false;
    const char* finish = "full";
  };
  const int fadeStart = end + 10 + 10 + 60;  // one tag
  const Case cases[] = {
      {"left to run", Act::None, -1},
      {"skipped while the girl comes in", Act::TapSkip, 5, false, "skip"},
      {"skipped while the cloud opens", Act::TapSkip, 40, false, "skip"},
      {"skipped during the fade", Act::TapSkip, fadeStart + 2, false, "skip"},
      {"skipped as the tag shows: the tags' end holds the fade 60 frames", Act::TapSkip, end + 10,
       false, "skip"},
      {"back key before the girl", Act::BackKey, 3},
      {"back key during the tags", Act::BackKey, end + 12},
      {"back key during the fade", Act::BackKey, fadeStart + 3},
      {"sound off", Act::None, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.t.g().sound = !c.soundOff;
    const Timeline r = play(w, 0, 0, c.act, c.at);
    const int arrived = static_cast<int>(r.frames.size()) - 1;
    EXPECT_EQ(r.frames.back().room, "rMgDressupMain");
    ASSERT_EQ(r.finish.size(), 1u);
    EXPECT_NE(r.finish[0].find(std::string("{\"") + c.finish + "\""), std::string::npos)
        << r.finish[0];
    if (c.act != Act::TapSkip || c.at >= fadeStart) {
      EXPECT_EQ(arrived, full) << "nothing done, or a press during the fade: the same timing";
    } else {
      // The press takes five frames, then the fade runs its ten.
      const int pressed = r.first([](const Frame& x) { return x.fade > 0; }) - 1;
      EXPECT_GE(pressed, c.at + 4);
      EXPECT_LE(pressed, c.at + 6);
      if (c.at == end + 10) {
        // Half faded when the tag's chain ends: the fade stands there for 60 frames.
        const int hold = end + 20;
        const auto fadeAt = [&](int f) { return r.frames[static_cast<std::size_t>(f)].fade; };
        EXPECT_GT(fadeAt(hold), 0.3f);
        EXPECT_FLOAT_EQ(fadeAt(hold + 59), fadeAt(hold));
        EXPECT_GT(fadeAt(hold + 60), fadeAt(hold));
        EXPECT_GT(arrived, hold + 60);
      } else {
        EXPECT_LT(arrived, pressed + 15);
      }
    }
    if (c.soundOff) {
      for (const Frame& f : r.frames) {
        EXPECT_FALSE(f.voice || f.cloudSound || f.lineSound);
        for (bool s : f.tagSounds) EXPECT_FALSE(s);
      }
    }
    // The voice line does not outlive the room.
    EXPECT_FALSE(w.playing("mk_doll_6_" + r.gesture));
  }
}

// The "enter" events: the level's event with where the player came from, and the series' event.
TEST(TaskScreen, EnterEventsNameWhereThePlayerCameFrom) {
  struct Case {
    const char* from;
    const char* source;
  };
  const Case cases[] = {{"rm_menu", "main_menu"},
                        {"rAlbum", "album"},
                        {"rMgDressupPrize", "previous_doll"},
                        {"rm_shop", ""}};
  TaskWorld w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    dynamic_cast<engine::SimulatedAnalytics&>(w.t->analytics()).clear();
    w.enter(1, 2, c.from);
    const std::string launch = std::to_string(w.t.g().run_count);
    w.t.step(4);
    EXPECT_EQ(w.t->first<oDrpData>()->eventArg1, "jorney_3");
    // The prize screen left sends its own exit events under the level's category too.
    std::vector<std::string> enters;
    for (const std::string& e : w.events("jorney_3"))
      if (e.find("_preview_movie+") != std::string::npos) enters.push_back(e);
    EXPECT_EQ(enters,
              std::vector<std::string>{R"({"1_preview_movie+enter":{")" + std::string(c.source) +
                                       R"(":")" + launch + R"("}})"});
    EXPECT_EQ(w.events("jorney"),
              std::vector<std::string>{R"({"doll_3":{"start":")" + launch + R"("}})"});
  }
}

// Where the tags stand on the strip: one or two in the upper row, the third centred under them
// when there are three, a block of four; a fifth is loaded but never shown.
TEST(TaskScreen, TagPlaces) {
  struct Case {
    std::vector<StyleTag> tags;
    std::vector<std::pair<float, float>> places;  // from the strip's position
  };
  using T = StyleTag;
  const std::vector<Case> cases = {
      {{T(3)}, {{-115, -30}}},
      {{T(3), T(8)}, {{-115, -30}, {115, -30}}},
      {{T(3), T(8), T(7)}, {{-115, -30}, {115, -30}, {0, 30}}},
      {{T(3), T(8), T(7), T(0)}, {{-115, -30}, {115, -30}, {-115, 30}, {115, 30}}},
      {{T(3), T(8), T(7), T(0), T(5)}, {{-115, -30}, {115, -30}, {-115, 30}, {115, 30}}},
  };
  TaskWorld w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tags.size());
    w.t.g().levelsData.at("0_0").tags = c.tags;
    std::vector<engine::DrawRecord> log;
    w.t->renderer().setDrawLog(&log);
    w.enter(0, 0);
    w.t.step(6);
    oDpTaskTags* strip = w.strip();
    ASSERT_EQ(strip->tagsNumber, static_cast<int>(c.tags.size()));
    ASSERT_EQ(strip->tagsArr.size(), c.tags.size());
    for (std::size_t k = 0; k < c.tags.size(); ++k) {
      const std::string name = w.t.g().dressupTags.at(std::to_string(static_cast<int>(c.tags[k])));
      EXPECT_EQ(strip->tagsArr[k],
                loadSprite(w.game(), tagPicturePath(name, "en"), "spTag" + name));
      EXPECT_NE(strip->tagsArr[k], sprGear(w.game()));
    }
    strip->tag1 = strip->tag2 = strip->tag3 = strip->tag4 = 0.5f;
    log.clear();
    w.t.step(1);
    for (std::size_t k = 0; k < c.tags.size(); ++k) {
      SCOPED_TRACE(k);
      const engine::TextureHandle tex = w.t->sprites().frameTexture(strip->tagsArr[k], 0);
      std::vector<engine::RectF> drawn;
      for (const auto& r : log)
        if (r.texture == tex) drawn.push_back(r.bounds);
      if (k >= c.places.size()) {
        EXPECT_TRUE(drawn.empty());
        continue;
      }
      ASSERT_EQ(drawn.size(), 1u);
      EXPECT_NEAR(drawn[0].x + drawn[0].w / 2, 287.5f + c.places[k].first, 0.5f);
      EXPECT_NEAR(drawn[0].y + drawn[0].h / 2, 212 + c.places[k].second, 0.5f);
    }
    w.t->renderer().setDrawLog(nullptr);
    w.t->room_goto(w.t->roomId("rm_menu"));
    w.t.step(1);
  }
}

// A level without tags still runs the first tag's chain, unseen, and then fades.
TEST(TaskScreen, ALevelWithoutTagsFadesAfterAnUnseenChain) {
  TaskWorld w;
  const int end = startEnd(w);
  w.t.g().levelsData.at("0_0").tags.clear();
  const Timeline r = play(w, 0, 0);
  EXPECT_EQ(r.frames[static_cast<std::size_t>(end + 20)].tags[0], 1);
  EXPECT_EQ(r.first([](const Frame& x) { return x.fade > 0; }), end + 10 + 10 + 60);
  EXPECT_EQ(r.frames.back().room, "rMgDressupMain");
}

// Level data it cannot play: back to the main menu with one line, the screen not left empty.
TEST(TaskScreen, UnplayableLevelGoesBackToTheMainMenu) {
  struct Case {
    const char* what;
    std::function<void(TaskWorld&)> spoil;
    int series, index;
    const char* line;
  };
  const std::vector<Case> cases = {
      {"no level records (none could be read)", [](TaskWorld& w) { w.t.g().levelsData.clear(); }, 0,
       0, "task screen: no level record at 0_0; back to the main menu"},
      {"a level position without a record", [](TaskWorld&) {}, 9, 9,
       "task screen: no level record at 9_9; back to the main menu"},
      {"a tag without a name", [](TaskWorld& w) { w.t.g().dressupTags.erase("5"); }, 0, 1,
       "task screen: level 0_1 has tag 5 without a name; back to the main menu"},
  };
  TaskWorld w;
  const LevelsData records = w.t.g().levelsData;
  const auto tags = w.t.g().dressupTags;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.t.g().levelsData = records;
    w.t.g().dressupTags = tags;
    c.spoil(w);
    const std::size_t before = w.t->console().lines().size();
    const Timeline r = play(w, c.series, c.index);
    const auto& lines = w.t->console().lines();
    std::vector<std::string> said;
    for (std::size_t k = before; k < lines.size(); ++k)
      if (lines[k].find("task screen") != std::string::npos) said.push_back(lines[k]);
    EXPECT_EQ(said, std::vector<std::string>{c.line});
    EXPECT_EQ(r.first([](const Frame& x) { return x.room != "rMgDressupTask"; }), 5)
        << "left on the frame the strip reads the level";
    ASSERT_TRUE(w.t.stepUntil([&] { return w.t->roomName() == "rm_menu"; }, 10));
    w.t.step(30);
    EXPECT_EQ(w.t->roomName(), "rm_menu");
    EXPECT_FALSE(w.girl());
    EXPECT_FALSE(w.t->exists<oDrpData>());
  }
}

// The cloud's surfaces: made again when the engine lost them, freed with the room.
TEST(TaskScreen, CloudSurfacesComeBackWhenLostAndGoWithTheRoom) {
  TaskWorld w;
  w.enter(0, 0);
  w.t.step(15);
  oDrpTaskCloudTexture* mask = w.t->first<oDrpTaskCloudTexture>();
  oDrpTaskCloudBorder* border = w.t->first<oDrpTaskCloudBorder>();
  ASSERT_TRUE(mask && border);
  engine::Graphics& gfx = w.t->graphics();
  const engine::TextureHandle lostMask = mask->cutTexture, lostBorder = border->surface();
  ASSERT_TRUE(gfx.surfaceExists(lostMask));
  ASSERT_TRUE(gfx.surfaceExists(lostBorder));
  int mw = 0, mh = 0;
  ASSERT_TRUE(w.t->renderer().textureSize(lostMask, &mw, &mh));
  EXPECT_EQ(mw, w.t->renderer().surfaceWidth());
  EXPECT_EQ(mh, w.t->renderer().surfaceHeight());
  gfx.freeSurface(lostMask);
  gfx.freeSurface(lostBorder);
  w.t.step(2);
  EXPECT_TRUE(gfx.surfaceExists(mask->cutTexture));
  EXPECT_TRUE(gfx.surfaceExists(border->surface()));
  const engine::TextureHandle m = mask->cutTexture, b = border->surface();
  room_goto_ext(w.game(), "rMgDressupMain", kEffectNone, true);
  ASSERT_TRUE(w.t.stepUntil([&] { return w.t->roomName() == "rMgDressupMain"; }, 10));
  EXPECT_FALSE(gfx.surfaceExists(m));
  EXPECT_FALSE(gfx.surfaceExists(b));
}

// The cut-out keeps each pixel's colour and multiplies its opacity by the mask's.
TEST(TaskScreen, CutOutMultipliesOpacityByTheMask) {
  engine::Image picture(3, 2), mask(2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      std::uint8_t* p = picture.at(x, y);
      p[0] = 10, p[1] = 20, p[2] = 30, p[3] = x == 2 && y == 1 ? 0 : 200;
    }
  mask.at(0, 0)[3] = 255;
  mask.at(1, 0)[3] = 128;
  mask.at(0, 1)[3] = 0;
  mask.at(1, 1)[3] = 255;
  const engine::Image out = cutOutImage(picture, mask);
  const int alpha[2][3] = {{200, 100, 0}, {0, 200, 0}};  // outside the mask: nothing
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(out.at(x, y)[3], alpha[y][x]) << x << "," << y;
      EXPECT_EQ(out.at(x, y)[2], 30);
    }
}
