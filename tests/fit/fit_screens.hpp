#pragma once
// The screens that show texts as pictures, each reached the way a player gets there (taps from
// the main menu, the consent module's age request, a level played to its prize), and the sprites
// of one drawn frame as the layout checks read them.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/graphics.hpp"
#include "frame/texts/_text_to_sprite.hpp"
#include "gates/parental/obj_btnParental.hpp"
#include "gates/parental/obj_capBtn.hpp"
#include "gates/parental/obj_captcha.hpp"
#include "gates/parental/oPcLanguageBtn.hpp"
#include "gates/parental/oPcRateUsBtn.hpp"
#include "levels/menu/oMenuSeriaNextLevelBtn.hpp"
#include "levels/prize/oDrpPrizeTag.hpp"
#include "levels/task/oDpTaskTags.hpp"
#include "levels/task/oDrpTaskCloud.hpp"
#include "localisation/chooser/oLangChooseBtn.hpp"
#include "shop/bonus/obj_dailyBonusWindow.hpp"
#include "shop/entry/obj_btnShop.hpp"
#include "shop/screen/obj_shopController.hpp"
#include "shop/screen/obj_shopVideoPanel.hpp"
#include "shop/tiles/obj_shopEntity.hpp"
#include "shop/tiles/obj_shopPurchaseBtn.hpp"
#include "frame/dialogs/oDlgExitController.hpp"
#include "frame/dialogs/oDlgNoInetController.hpp"
#include "frame/dialogs/oDlgNoRewardController.hpp"
#include "gates/age_fixture.hpp"
#include "levels/prize_fixture.hpp"
#include "support/game_helpers.hpp"
#include "support/screenshots.hpp"

namespace fit_test {

using testing_support::HarnessOptions;
using testing_support::TestGame;

inline const char* const kLanguages[] = {"en", "ru", "de", "es", "fr", "pt", "tr"};

struct Shape {
  const char* name;
  int w, h;
};

// One sprite of the frame: its cache name (or "text" for a text picture), where its visible
// pixels landed, whether it is a label and whether it must lie inside the view.
struct Drawn {
  std::string name;
  engine::RectF box;
  bool label = false;
  bool plated = false;  // a picture of words on its own plate
  bool mustBeInside = false;
};

// A game kept alive while a screen is looked at, and the harness game inside it.
struct World {
  std::shared_ptr<void> keep;
  TestGame* t = nullptr;
};

struct ScreenCase {
  const char* name;
  // Reaches the screen in a new game (t stays null when it could not be reached).
  std::function<World(const HarnessOptions&, const Shape&)> open;
  // Pictures besides the labels that must lie inside the view (cache names).
  std::vector<std::string> inside{};
  // The labels that stand side by side on one row.
  std::function<bool(const Drawn&)> rowLabels{};
  // Language codes beyond the seven whose texts the screen has.
  std::vector<const char*> moreLanguages{};
};

// Pictures of the package that are bare words (drawn over a button).
inline bool isBareWords(const std::string& name) {
  if (name.rfind("spPkLangText", 0) == 0) return true;
  return name.rfind("spLang", 0) == 0 && name.size() == 8;  // "spLang" + language code
}

// Pictures of the package that carry words.
inline bool isWordPicture(const std::string& name) {
  static const char* const kExact[] = {"DailyWindowTitle", "DailyBonusGetBtn", "VideoText",
                                       "CoinEntityTitle", "GiftEntityTitle", "UpdateBg",
                                       "UpdateTextBg", "spUpdateBtn", "spUpdateBtn_free",
                                       "spMgDrpMainPrizGetPrizeAdsBtn"};
  for (const char* e : kExact)
    if (name.rfind(e, 0) == 0) return true;
  if (name.rfind("spPkLangText", 0) == 0) return true;
  if (name.rfind("spLang", 0) == 0 && name.size() == 8) return true;  // "spLang" + language code
  return name.rfind("spTag", 0) == 0 && name != "spTagSparks";
}

// A language code the game does not launch in, made current once the menu is reached (the
// texts of some screens have columns for more languages than the game offers).
inline std::string& laterLanguage() {
  static std::string code;
  return code;
}

// A new game at a window shape, booted into the main menu.
inline World bootToMenu(const HarnessOptions& o, const Shape& shape) {
  auto t = std::make_shared<TestGame>(o);
  (*t)->setWindowSize(shape.w, shape.h);
  testing_support::bootToMenu(*t);
  if (!laterLanguage().empty()) t->g().current_mod = laterLanguage();
  return {t, t.get()};
}

// Taps a button once its press lock is over and runs until its action came.
template <class T>
void tapOn(TestGame& t, const T* b, int after = 10) {
  if (b) testing_support::press(t, *b, after);
}

inline bool reachParental(TestGame& t) {
  tapOn(t, t.find<obj_btnParental>());
  obj_captcha* gate = t.find<obj_captcha>();
  if (!gate) return false;
  const int right = gate->num1 + gate->num2;
  obj_capBtn* answer = nullptr;
  t->forEach<obj_capBtn>([&](obj_capBtn& b) {
    if (b.num == right) answer = &b;
  });
  tapOn(t, answer);
  return t.stepUntil([&] { return t->roomName() == "rm_parental"; }, 120) && (t.step(40), true);
}

inline std::vector<ScreenCase> screens() {
  auto menu = [](const HarnessOptions& o, const Shape& s) { return bootToMenu(o, s); };
  return {
      {"MainMenu", menu, {"spMenuReceivedCollectiblesBtn", "spMenuAlbumBtn"}},
      {"ParentalPanel",
       [menu](const HarnessOptions& o, const Shape& s) {
         World w = menu(o, s);
         if (!reachParental(*w.t)) w.t = nullptr;
         return w;
       }},
      {"LanguageChooser",
       [menu](const HarnessOptions& o, const Shape& s) {
         World w = menu(o, s);
         TestGame& t = *w.t;
         if (!reachParental(t)) return World{};
         tapOn(t, t.find<oPcLanguageBtn>());
         if (!t.stepUntil([&] { return t->exists<oLangChooseBtn>(); }, 120)) return World{};
         t.step(40);
         return w;
       }},
      {"AgeWindow",
       [menu](const HarnessOptions& o, const Shape& s) {
         World w = menu(o, s);
         age_test::ads(*w.t).requestAge();
         w.t->step(3);
         if (!(*w.t)->exists<obj_age_input_window>()) w.t = nullptr;
         return w;
       }},
      {"BirthYearWheel",
       [menu](const HarnessOptions& o, const Shape& s) {
         World w = menu(o, s);
         TestGame& t = *w.t;
         age_test::ads(t).requestAge();
         t.step(3);
         if (!t->exists<obj_age_input_window>()) return World{};
         const obj_age_input_window& win = age_test::window(t);
         t.tap(win.x, win.y);
         t.step(6);
         if (!age_test::wheel(t)) return World{};
         return w;
       },
       {},
       [](const Drawn& d) { return d.name == "text" && d.box.h < 40; },
       {"it", "pl"}},
      {"ExitDialog",
       [menu](const HarnessOptions& o, const Shape& s) {
         World w = menu(o, s);
         w.t->pressBack();
         w.t->step(20);
         if (!(*w.t)->exists<oDlgExitController>()) w.t = nullptr;
         return w;
       }},
      {"NoInternetDialog",
       [menu](const HarnessOptions& o, const Shape& s) {
         HarnessOptions offline = o;
         offline.network = false;
         World w = menu(offline, s);
         TestGame& t = *w.t;
         if (!reachParental(t)) return World{};
         tapOn(t, t.find<oPcRateUsBtn>(), 20);
         if (!t->exists<oDlgNoInetController>()) return World{};
         return w;
       }},
      {"Shop",
       [menu](const HarnessOptions& o, const Shape& s) {
         World w = menu(o, s);
         TestGame& t = *w.t;
         tapOn(t, t.find<obj_btnShop>());
         if (!t.stepUntil([&] { return t->exists<obj_shopController>() && t.find<obj_shopController>()->built(); }, 200))
           return World{};
         t.step(40);
         return w;
       }},
      {"NoRewardDialog",
       [](const HarnessOptions& o, const Shape& s) {
         // On a phone where no video and no interstitial ever loads, a coins video asked for.
         HarnessOptions phone = o;
         phone.os = engine::OsType::Android;
         auto t = std::make_shared<TestGame>(phone);
         age_test::ads(*t).script().videoReady = false;
         age_test::ads(*t).script().interFill = false;
         (*t)->setWindowSize(s.w, s.h);
         testing_support::bootToMenu(*t);
         tapOn(*t, t->find<obj_btnShop>());
         if (!t->stepUntil([&] { return (*t)->exists<obj_shopController>() && t->find<obj_shopController>()->built(); }, 200))
           return World{};
         t->step(30);
         obj_shopEntity* coins = findShopTile(t->game(), ShopTileType::coins);
         if (!coins) return World{};
         tapOn(*t, (*t)->get<obj_shopPurchaseBtn>(coins->oShopEntityBtn), 30);
         if (!t->stepUntil([&] { return (*t)->exists<oDlgNoRewardController>(); }, 120)) return World{};
         t->step(20);
         return World{t, t.get()};
       }},
      {"DailyBonus",
       [](const HarnessOptions& o, const Shape& s) {
         // The second launch: the bonus is due (the first one keeps it for the first prize).
         auto keep = std::make_shared<std::pair<TestGame, std::unique_ptr<TestGame>>>(o, nullptr);
         testing_support::bootToMenu(keep->first);
         HarnessOptions again = o;
         keep->second = std::make_unique<TestGame>(again);
         std::filesystem::copy(keep->first.saveDir().path(), keep->second->saveDir().path(),
                               std::filesystem::copy_options::recursive |
                                   std::filesystem::copy_options::overwrite_existing);
         TestGame& t = *keep->second;
         t->setWindowSize(s.w, s.h);
         t.start();
         if (!t.stepUntil([&] { return t->exists<obj_dailyBonusWindow>(); }, 1200)) return World{};
         t.step(40);
         return World{keep, &t};
       }},
      {"TaskCloud",
       [menu](const HarnessOptions& o, const Shape& s) {
         World w = menu(o, s);
         TestGame& t = *w.t;
         t.g().showTutor = false;
         tapOn(t, t.find<oMenuSeriaNextLevelBtn>());
         if (!t.stepUntil([&] { return t->exists<oDpTaskTags>(); }, 200)) return World{};
         oDpTaskTags* strip = t.find<oDpTaskTags>();
         strip->alarm[7] = 1;  // the three seconds before the strip opens, cut short
         if (!t.stepUntil([&] { return strip->tagsNumber > 0 && strip->tagAlpha(strip->tagsNumber - 1) == 1; }, 200))
           return World{};
         return w;
       }},
      {"PrizeTags",
       [](const HarnessOptions& o, const Shape& s) {
         auto w = std::make_shared<prize_test::PrizeWorld>(
             prize_test::PrizeOptions{.canvas = static_cast<bool>(o.makeRenderer)});
         w->t->setWindowSize(s.w, s.h);
         w->g().current_mod = o.language;
         w->completeLevels({});
         w->play({.series = 1,
                  .index = 2,
                  .worn = {{prize_test::W::top, prize_test::Worn::Free}, {prize_test::W::bottom, prize_test::Worn::Video},
                           {prize_test::W::shoes, prize_test::Worn::Free}, {prize_test::W::hair, prize_test::Worn::AlwaysOpen}},
                  .tags = {StyleTag::cute, StyleTag::cool, StyleTag::glam},
                  .tagsWorn = {{"cute", 2}, {"cool", 1}, {"glam", 3}},
                  .girl = true});
         w->runTo(150);  // the tags shown, their hearts on the way to the likes bar
         return World{w, w->t->exists<oDrpPrizeTag>() ? &w->t : nullptr};
       }},
  };
}

struct Shown {
  bool reached = false;
  std::vector<Drawn> drawn;
  engine::RectF view;
  engine::Image frame;
};

// Reaches a screen in one language at one window shape and reads its next frame's sprites (and,
// on the software canvas, the frame itself).
inline Shown show(const ScreenCase& screen, const char* lang, const Shape& shape, bool canvas) {
  HarnessOptions o = canvas ? testing_support::canvasOptions() : HarnessOptions{};
  const bool offered = std::find_if(std::begin(kLanguages), std::end(kLanguages), [&](const char* l) {
                         return std::string_view(l) == lang;
                       }) != std::end(kLanguages);
  o.language = offered ? lang : "en";
  laterLanguage() = offered ? "" : lang;
  Shown out;
  World w = screen.open(o, shape);
  if (!w.t) return out;
  TestGame& t = *w.t;
  out.reached = true;
  std::vector<engine::SpriteDraw> log;
  t->graphics().setSpriteDrawLog(&log);
  t.step();
  t->graphics().setSpriteDrawLog(nullptr);
  const Globals& g = t.g();
  out.view = {g.view_x, g.view_y, g.display_w, g.display_h};
  for (const engine::SpriteDraw& d : log) {
    if (d.target != engine::kNoTexture) continue;
    Drawn x;
    x.box = d.box;
    if (!d.sprite.valid()) {
      x.name = "rectangle";
    } else if (isTextSprite(t.game(), d.sprite)) {
      x.name = "text";
      x.label = true;
    } else {
      for (const auto& [name, id] : g.spriteCache)
        if (id == d.sprite) x.name = name;
      x.label = isWordPicture(x.name);
      x.plated = x.label && !isBareWords(x.name);
      x.mustBeInside = std::find(screen.inside.begin(), screen.inside.end(), x.name) != screen.inside.end();
    }
    out.drawn.push_back(std::move(x));
  }
  if (canvas) out.frame = testing_support::readFrame(t.game());
  return out;
}

}  // namespace fit_test

namespace fit_test {
inline void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
}  // namespace fit_test
