#pragma once
// A launch of the game for the language screen: a first run (nothing saved) or a later one with a
// saved language, the system language and the network of the device; the screen entered by the
// start-up or as the parental panel enters it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/protected_map.hpp"
#include "frame/rooms/obj_swap_room.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/settings/get_setting.hpp"
#include "localisation/chooser/oLangChooseBtn.hpp"
#include "localisation/chooser/oLangController.hpp"
#include "localisation/chooser/obj_btn_loc_back.hpp"
#include "support/harness.hpp"

namespace lang_test {

struct Launch {
  std::string system = "en";
  // The language saved by an earlier launch; "" = the first run (no settings file).
  std::string saved;
  bool network = true;
  std::function<std::unique_ptr<engine::Renderer>()> makeRenderer;
  int windowW = 575, windowH = 1024;
};

inline testing_support::HarnessOptions optionsFor(const Launch& l) {
  testing_support::HarnessOptions o;
  o.language = l.system;
  o.network = l.network;
  o.makeRenderer = l.makeRenderer;
  return o;
}

class ChooserRun {
public:
  explicit ChooserRun(const Launch& l) : t(optionsFor(l)) {
    if (!l.saved.empty()) {
      nlohmann::json setting = defaultSettingMap();
      setting["lang"] = l.saved;
      setting["run"] = 2;
      EXPECT_TRUE(engine::ProtectedMap::save(t->files(), kSettingFile, setting));
    }
    t->setWindowSize(l.windowW, l.windowH);
    t.start();
  }

  std::string room() { return t->roomName(); }

  // Runs until the game stands in `name` (the purge room passed), at most 60 frames.
  bool reach(const std::string& name) {
    return t.stepUntil([&] { return room() == name && t->pendingRoom() == engine::kNoRoom; }, 60);
  }
  // Runs until the screen shows its rows with their names and any cross-fade is over.
  bool showRows() {
    return t.stepUntil(
        [&] {
          const oLangChooseBtn* last = t->nth<oLangChooseBtn>(t->count<oLangChooseBtn>() - 1);
          return room() == "rm_langSel" && last && last->spText.valid() &&
                 !t->exists<obj_swap_room>();
        },
        60);
  }
  // Enters the screen the way the parental panel does: the menu has been left before.
  void enterFromPanel() {
    ASSERT_TRUE(reach("rm_menu"));
    t.g().firstMenuEnter = false;
    room_goto_ext(t.game(), "rm_langSel", kEffectCrossFade, true);
  }

  // The rows in creation order: their codes, the selected one marked "*".
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    t->forEach<oLangChooseBtn>(
        [&](oLangChooseBtn& r) { out.push_back(r.locale + (r.sel ? "*" : "")); });
    return out;
  }
  oLangChooseBtn& row(std::size_t i) { return *t->nth<oLangChooseBtn>(i); }

  // A tap on a row, then the frames its press animation takes to reach its action.
  void choose(std::size_t i) {
    const oLangChooseBtn& r = row(i);
    t.tap(r.x, r.y);
    t.step(4);
  }

  // The rooms entered since the start, the purge room included.
  std::vector<std::string> rooms() {
    std::vector<std::string> out;
    for (const std::string& line : t->console().lines())
      if (line.rfind("room: ", 0) == 0) out.push_back(line.substr(6));
    return out;
  }

  // The language screen's analytics events (and any other settings or user-steps event after
  // the logo; the main menu's own left out), as "category attributes", one per event (the all-sessions copy).
  std::vector<std::string> events() {
    std::vector<std::string> out;
    const auto& a = dynamic_cast<const engine::SimulatedAnalytics&>(t->analytics());
    const std::string tail = "_all_sessions";
    for (const auto& e : a.events()) {
      const auto plus = e.name.find('+');
      if (plus == std::string::npos || e.name.size() < tail.size() ||
          e.name.compare(e.name.size() - tail.size(), tail.size(), tail) != 0)
        continue;
      const std::string category = e.name.substr(plus + 1, e.name.size() - tail.size() - plus - 1);
      if (e.attributes.find("logo_") != std::string::npos) continue;
      // The main menu's own reports of its entries.
      if (category == "main_menu") continue;
      out.push_back(category + " " + e.attributes);
    }
    return out;
  }

  std::string savedLang() {
    auto m = engine::ProtectedMap::load(t->files(), kSettingFile);
    return m ? m->value("lang", std::string("?")) : "(none)";
  }

  testing_support::TestGame t;
};

}  // namespace lang_test
