#pragma once
// A game booted into the main menu, with helpers to shape the level records and portraits before
// entering the menu afresh, to read the menu's widgets and its analytics.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dressup/girl/oDrpGirl.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/platform/analytics.hpp"
#include "frame/rooms/obj_free_res.hpp"
#include "frame/rooms/obj_swap_room.hpp"
#include "levels/menu/oMenuController.hpp"
#include "levels/menu/oMenuSeriaBar.hpp"
#include "levels/menu/oMenuSeriaBtn.hpp"
#include "levels/menu/oMenuSeriaNextLevelBtn.hpp"
#include "levels/menu/oMenuSeriaScroll.hpp"
#include "support/game_helpers.hpp"
#include "support/harness.hpp"

namespace menu_test {

using testing_support::HarnessOptions;
using testing_support::TestGame;

inline HarnessOptions options(engine::OsType os = engine::OsType::Desktop) {
  HarnessOptions o;
  o.os = os;
  return o;
}

struct MenuWorld {
  explicit MenuWorld(HarnessOptions o = {}, int windowW = 0, int windowH = 0) : t(std::move(o)) {
    if (windowW > 0) t->setWindowSize(windowW, windowH);
    t.start();
    EXPECT_TRUE(t.stepUntil([&] { return onMenu() && t->exists<oMenuSeriaScroll>(); }, 1200));
    t.step(2);
  }

  Game& game() { return t.game(); }
  Globals& g() { return t.g(); }
  bool onMenu() {
    return t->roomName() == "rm_menu" && !t->exists<obj_free_res>() && !t->exists<obj_swap_room>();
  }

  // Enters the menu again by a plain room change; runs `frames` frames after the change (0: the
  // frame of the change itself, in which the controller and the room's creation code ran).
  void enter(int frames = 5) {
    t->room_goto(t->roomId("rm_menu"));
    t.step(1 + frames);
  }

  // Marks levels complete (or not).
  void complete(int seria, std::initializer_list<int> indices, bool done = true) {
    for (int i : indices) g().levelsData.at(levelKey(seria, i)).complete = done;
  }

  // A plain portrait file of one colour.
  void writePortrait(int seria, int index, std::uint8_t r, std::uint8_t gr, std::uint8_t b) {
    engine::Image img(kPortraitWidth, kPortraitHeight);
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        std::uint8_t* p = img.at(x, y);
        p[0] = r, p[1] = gr, p[2] = b, p[3] = 255;
      }
    ASSERT_TRUE(engine::savePng(game().files(), img, drpGirlPortraitPath(seria, index)));
  }

  std::vector<oMenuSeriaBtn*> tiles(int seria) {
    std::vector<oMenuSeriaBtn*> out;
    t->forEach<oMenuSeriaBtn>([&](oMenuSeriaBtn& b) {
      if (b.seria == seria) out.push_back(&b);
    });
    return out;
  }
  oMenuSeriaBtn* tile(int seria, int index) {
    for (oMenuSeriaBtn* b : tiles(seria))
      if (b->index == index) return b;
    return nullptr;
  }
  oMenuSeriaNextLevelBtn* playButton(int seria) {
    oMenuSeriaNextLevelBtn* found = nullptr;
    t->forEach<oMenuSeriaNextLevelBtn>([&](oMenuSeriaNextLevelBtn& b) {
      if (!found && b.seria == seria) found = &b;
    });
    return found;
  }
  oMenuSeriaBar* bar(int seria) {
    oMenuSeriaBar* found = nullptr;
    t->forEach<oMenuSeriaBar>([&](oMenuSeriaBar& b) {
      if (!found && b.seria == seria) found = &b;
    });
    return found;
  }

  // The analytics events sent so far (their "all_sessions" copies) as category + ":" + attributes.
  std::vector<std::string> events(std::string_view category = "") {
    return testing_support::events(t, category);
  }
  void clearEvents() { testing_support::clearEvents(t); }
  // "main_menu:{"exit":{"serias_animals":"1"}}"-style texts with the launch count.
  std::string menuEvent(const std::string& what, const std::string& target = "") {
    const std::string count = "\"" + std::to_string(g().run_count) + "\"";
    if (target.empty()) return "main_menu:{\"" + what + "\":" + count + "}";
    return "main_menu:{\"" + what + "\":{\"" + target + "\":" + count + "}}";
  }

  TestGame t;
};

}  // namespace menu_test
