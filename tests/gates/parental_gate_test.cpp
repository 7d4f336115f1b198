// The parental gate: its question and answers, every way it ends, and where its parts stand.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "frame/dialogs/oDlgNoInetController.hpp"
#include "frame/dialogs/oDlgParrent.hpp"
#include "frame/dialogs/obj_btn_close.hpp"
#include "frame/dialogs/obj_screen_locker.hpp"
#include "frame/rooms/obj_swap_room.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "gates/parental/captcha.hpp"
#include "gates/parental/obj_btnParental.hpp"
#include "gates/parental/obj_capBtn.hpp"
#include "gates/parental/obj_captcha.hpp"
#include "gates_fixture.hpp"
#include "levels/menu/oMenuController.hpp"

using namespace gates_test;

namespace {

// The answer buttons of the open gate, left to right.
std::vector<obj_capBtn*> answerButtons(TestGame& t) {
  std::vector<obj_capBtn*> out;
  t->forEach<obj_capBtn>([&](obj_capBtn& b) { out.push_back(&b); });
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->x < b->x; });
  return out;
}

obj_capBtn* answerWith(TestGame& t, bool right) {
  const obj_captcha* gate = t.find<obj_captcha>();
  for (obj_capBtn* b : answerButtons(t))
    if ((b->num == gate->num3) == right) return b;
  return nullptr;
}

bool gateGone(TestGame& t) {
  return !t->exists<obj_captcha>() && !t->exists<obj_capBtn>() && !t->exists<obj_screen_locker>() &&
         !t->exists<obj_btn_close>();
}

// The main menu with its controller, the gate opened by the parental button.
struct MenuWithGate {
  explicit MenuWithGate(bool menuController = true) {
    bootToMenu(t);
    // The menu stands with its controller; without it the gate is opened as away from the menu.
    if (!menuController) t.find<oMenuController>()->destroy();
    button = t.find<obj_btnParental>();
    t->console().clear();
    press(t, *button);
  }
  TestGame t;
  obj_btnParental* button = nullptr;
};

// A seed whose first question is 0 + 0 = ?.
constexpr std::uint64_t kZeroSumSeed = 62;

}  // namespace

TEST(ParentalGate, QuestionsAndAnswersOverManySeeds) {
  // An empty package: the gate's pictures are placeholders, which keeps thousands of gates quick.
  testing_support::TempDir emptyPackage;
  HarnessOptions o;
  o.package = emptyPackage.path();
  TestGame t(o);
  t.startAt("rm_menu");
  std::set<std::string> questionsSeen;
  std::uint64_t firstZeroSum = 0;
  for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
    t->random().reseed(seed);
    captcha(t.game(), engine::noone, 0);
    const obj_captcha& gate = *t.find<obj_captcha>();
    SCOPED_TRACE(gate.task_string);
    ASSERT_GE(gate.num1, 0);
    ASSERT_GE(gate.num2, 0);
    ASSERT_EQ(gate.num3, gate.num1 + gate.num2);
    ASSERT_LE(gate.num3, 10);
    ASSERT_EQ(gate.task_string,
              std::to_string(gate.num1) + " + " + std::to_string(gate.num2) + " = ?");
    questionsSeen.insert(gate.task_string);
    const auto buttons = answerButtons(t);
    ASSERT_EQ(buttons.size(), 4u);
    std::set<int> labels;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      ASSERT_EQ(buttons[i]->ind, std::to_string(buttons[i]->num));
      ASSERT_EQ(buttons[i]->num, gate.answers[i]);
      ASSERT_GE(buttons[i]->num, 0);
      ASSERT_LE(buttons[i]->num, 10);
      labels.insert(buttons[i]->num);
    }
    ASSERT_EQ(labels.size(), 4u) << "four different numbers";
    ASSERT_EQ(labels.count(gate.num3), 1u) << "one of them the sum";
    if (gate.num3 == 0 && firstZeroSum == 0) firstZeroSum = seed;
    t.find<obj_captcha>()->event_user(obj_captcha::kCloseEvent);
    ASSERT_TRUE(gateGone(t));
  }
  // Every question from 0 + 0 to 10 + 0 comes up: 66 of them.
  EXPECT_EQ(questionsSeen.size(), 66u);
  EXPECT_TRUE(questionsSeen.count("0 + 0 = ?"));
  EXPECT_TRUE(questionsSeen.count("10 + 0 = ?"));
  EXPECT_EQ(firstZeroSum, kZeroSumSeed);

  // With that seed the question is 0 + 0 and the three others lie from 1 to 10.
  TestGame fixed;
  fixed.startAt("rm_menu");
  fixed->random().reseed(kZeroSumSeed);
  captcha(fixed.game(), engine::noone, 0);
  EXPECT_EQ(fixed.find<obj_captcha>()->task_string, "0 + 0 = ?");
  int others = 0;
  for (obj_capBtn* b : answerButtons(fixed))
    if (b->num != 0) {
      ++others;
      EXPECT_GE(b->num, 1);
      EXPECT_LE(b->num, 10);
    }
  EXPECT_EQ(others, 3);
}

// A child who cannot add may still tap by a rule: always the same place, always the biggest
// number, and so on. Over many gates no such rule passes more than one gate in four (beyond
// chance), and the right answer's place in the row and its rank among the four numbers are
// spread evenly (chi-square, 3 degrees of freedom). The last rule is the best one a player could
// learn from the numbers alone: on the first gates it notes which of each set of four numbers
// was right most often, and it is scored on the gates after.
TEST(ParentalGate, NoFixedWayOfTappingPassesMoreThanOneGateInFour) {
  testing_support::TempDir emptyPackage;
  HarnessOptions o;
  o.package = emptyPackage.path();
  TestGame t(o);
  t.startAt("rm_menu");
  t->random().reseed(7);

  using Labels = std::vector<int>;  // the four numbers, left to right
  // The place a rule taps.
  const auto byRank = [](int rank) {
    return [rank](const Labels& l) {
      std::vector<std::size_t> order = {0, 1, 2, 3};
      std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return l[a] > l[b]; });
      return order[static_cast<std::size_t>(rank)];
    };
  };
  const auto atPlace = [](std::size_t place) { return [place](const Labels&) { return place; }; };
  const auto nearest = [](int target) {
    return [target](const Labels& l) {
      std::size_t best = 0;
      for (std::size_t i = 1; i < l.size(); ++i)
        if (std::abs(l[i] - target) < std::abs(l[best] - target)) best = i;
      return best;
    };
  };
  struct Rule {
    const char* name;
    std::function<std::size_t(const Labels&)> tap;
    int passed = 0;
  };
  std::vector<Rule> rules = {{"the first place", atPlace(0)},    {"the second place", atPlace(1)},
                             {"the third place", atPlace(2)},    {"the fourth place", atPlace(3)},
                             {"the biggest", byRank(0)},         {"the second biggest", byRank(1)},
                             {"the third biggest", byRank(2)},   {"the smallest", byRank(3)},
                             {"the one nearest 5", nearest(5)},  {"the one nearest 8", nearest(8)}};

  constexpr int kLearn = 10000, kScored = 20000;
  // For each set of four numbers (as a bit mask), how often each number was the right one.
  std::map<unsigned, std::array<int, 11>> rightByValue;
  int learnedPassed = 0;
  std::array<int, 4> rightPlace{}, rightRank{};
  for (int n = 0; n < kLearn + kScored; ++n) {
    captcha(t.game(), engine::noone, 0);
    const obj_captcha& gate = *t.find<obj_captcha>();
    Labels labels;
    for (obj_capBtn* b : answerButtons(t)) labels.push_back(b->num);
    ASSERT_EQ(labels.size(), 4u);
    unsigned mask = 0;
    for (int v : labels) mask |= 1u << v;
    const auto right = [&](std::size_t place) { return labels[place] == gate.num3; };
    if (n < kLearn) {
      ++rightByValue[mask][static_cast<std::size_t>(gate.num3)];
    } else {
      for (Rule& r : rules) r.passed += right(r.tap(labels));
      // The learned rule: the number that was right most often with these four; the biggest
      // for a set not seen while learning.
      std::size_t tap = byRank(0)(labels);
      if (auto it = rightByValue.find(mask); it != rightByValue.end())
        for (std::size_t i = 0; i < labels.size(); ++i)
          if (it->second[static_cast<std::size_t>(labels[i])] >
              it->second[static_cast<std::size_t>(labels[tap])])
            tap = i;
      learnedPassed += right(tap);
      for (std::size_t place = 0; place < 4; ++place)
        if (right(place)) {
          ++rightPlace[place];
          rightRank[static_cast<std::size_t>(
              std::count_if(labels.begin(), labels.end(), [&](int v) { return v > gate.num3; }))]++;
        }
    }
    t.find<obj_captcha>()->event_user(obj_captcha::kCloseEvent);
    if (n % 200 == 0) t.step();  // the closed gates' instances are cleared away
  }
  rules.push_back({"the number right most often with these four", nullptr, learnedPassed});

  // One in four, and four standard deviations of chance above it.
  const double bound = 0.25 + 4 * std::sqrt(0.25 * 0.75 / kScored);
  for (const Rule& r : rules)
    EXPECT_LE(static_cast<double>(r.passed) / kScored, bound) << r.name << " passes " << r.passed;
  // Chi-square of an even spread over four cells; 16.27 is its 0.1 % point for 3 degrees of freedom.
  const auto chiSquare = [](const std::array<int, 4>& counts) {
    const double expected = kScored / 4.0;
    double chi = 0;
    for (int c : counts) chi += (c - expected) * (c - expected) / expected;
    return chi;
  };
  EXPECT_LT(chiSquare(rightPlace), 16.27) << "places " << ::testing::PrintToString(rightPlace);
  EXPECT_LT(chiSquare(rightRank), 16.27) << "ranks " << ::testing::PrintToString(rightRank);
}

TEST(ParentalGate, EveryEnding) {
  struct Ending {
    const char* name;
    bool menuController;
    // Acts on the open gate; may step frames.
    std::function<void(TestGame&)> act;
    // The gate's own event after "first_tap": {"captcha": {result}}; empty = none.
    std::string result;
    bool toPanel;
  };
  const auto tapAnswer = [](bool right) {
    return [right](TestGame& t) { press(t, *answerWith(t, right), 0); };
  };
  const Ending endings[] = {
      {"right answer", true, tapAnswer(true), "1", true},
      {"wrong answer", true, tapAnswer(false), "0", false},
      {"wrong answer away from the menu", false, tapAnswer(false), "0", false},
      {"the dimmed area", true, [](TestGame& t) { press(t, *t.find<obj_screen_locker>()); }, "-1",
       false},
      {"the close cross", true, [](TestGame& t) { press(t, *t.find<obj_btn_close>()); }, "-1",
       false},
      {"the back key", true, [](TestGame& t) { t.pressBack(); }, "", false},
      {"the back key during an answer's press animation", true,
       [](TestGame& t) {
         t.step(11);
         obj_capBtn* right = answerWith(t, true);
         t.touchDown(right->x, right->y);
         t.step();
         ASSERT_TRUE(right->pressAnimation);
         t.touchUp();
         t.pressBack();
         t.step(20);
       },
       "", false},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    MenuWithGate w(e.menuController);
    TestGame& t = w.t;
    ASSERT_TRUE(t->exists<obj_captcha>());
    const engine::SpriteId frame = t.find<obj_captcha>()->sprite_index;
    const engine::SpriteId answer = t.find<obj_capBtn>()->sprite_index;
    clearEvents(t);
    e.act(t);
    ASSERT_TRUE(t.stepUntil([&] { return t->roomName() == (e.toPanel ? "rm_parental" : "rm_menu"); }, 30));
    const std::string source = e.menuController ? "shop" : "undefined";
    std::vector<std::string> want;
    if (!e.result.empty()) want.push_back(ev(t, source, {"captcha", e.result}));
    if (e.toPanel) {
      want.push_back(ev(t, "main_menu", {"exit", "settings"}));
      want.push_back(ev(t, "settings", {"enter"}));
      EXPECT_EQ(roomsEntered(t), (std::vector<std::string>{"rm_free_res", "rm_parental"}));
      const obj_swap_room* fade = t.find<obj_swap_room>();
      ASSERT_NE(fade, nullptr) << "the panel comes in under the cross-fade";
      EXPECT_EQ(fade->type, 0);
    } else {
      t.step(20);
      EXPECT_EQ(t->roomName(), "rm_menu");
      EXPECT_TRUE(roomsEntered(t).empty());
      EXPECT_FALSE(t->exists<oDlgParrent>()) << "the menu's own back-key action did not run";
    }
    EXPECT_EQ(events(t), want);
    EXPECT_TRUE(gateGone(t));
    // The gate's pictures go with it.
    EXPECT_FALSE(t->sprites().exists(frame));
    EXPECT_FALSE(t->sprites().exists(answer));
  }
}

TEST(ParentalGate, FirstTapOnceAndNothingWhileADialogIsOpen) {
  TestGame t;
  bootToMenu(t);
  obj_btnParental& button = *t.find<obj_btnParental>();
  const std::string firstTap = ev(t, "main_menu", {"first_tap", "settings"});

  // Two gates in a launch: "first_tap" with the first only.
  for (int k = 0; k < 2; ++k) {
    press(t, button);
    ASSERT_TRUE(t->exists<obj_captcha>());
    t.pressBack();
  }
  EXPECT_EQ(events(t), std::vector<std::string>{firstTap});

  // Another menu button tapped first in the launch: no "first_tap" at all.
  TestGame other;
  bootToMenu(other);
  other.g().metrica["mainMenuFirstTap"] = true;
  press(other, *other.find<obj_btnParental>());
  EXPECT_TRUE(other->exists<obj_captcha>());
  EXPECT_TRUE(events(other).empty());

  // A dialog that opens while the button is pressed: its action does nothing at all.
  clearEvents(t);
  t.g().metrica["mainMenuFirstTap"] = false;
  t.step(11);
  t.touchDown(button.x, button.y);
  t.step();
  t.touchUp();
  t->create<oDlgNoInetController>(287.5f, 512, 0);
  t.step(10);
  EXPECT_FALSE(t->exists<obj_captcha>());
  EXPECT_TRUE(events(t).empty());
}

TEST(ParentalGate, WhereItsPartsStandAndWhatTheFrameTakes) {
  MenuWithGate w;
  TestGame& t = w.t;
  const obj_captcha& gate = *t.find<obj_captcha>();
  EXPECT_FLOAT_EQ(gate.x, 287.5f);
  EXPECT_FLOAT_EQ(gate.y, 512);
  EXPECT_EQ(gate.depth(), -1100);
  EXPECT_FLOAT_EQ(gate.image_xscale, 0.8f);
  EXPECT_EQ(t.find<obj_screen_locker>()->depth(), -1099);

  const float want[] = {103, 226.4f, 349.8f, 473.2f};
  const auto buttons = answerButtons(t);
  ASSERT_EQ(buttons.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(buttons[i]->x, want[i], 1e-3);
    EXPECT_FLOAT_EQ(buttons[i]->y, 572);
    EXPECT_EQ(buttons[i]->depth(), -1101);
    EXPECT_FLOAT_EQ(buttons[i]->image_xscale, 0.8f);
  }
  // The pack's frame is 600 x 500, drawn at 0.8: its top-right corner is at (527.5, 312).
  const engine::SpriteInfo* info = t->sprites().info(gate.sprite_index);
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(info->width, 600);
  ASSERT_EQ(info->height, 500);
  const obj_btn_close& cross = *t.find<obj_btn_close>();
  EXPECT_FLOAT_EQ(cross.x, 527.5f - 27);
  EXPECT_FLOAT_EQ(cross.y, 312 + 35);
  EXPECT_EQ(cross.depth(), -1101);

  // Presses on the frame, between two answers and on the question, close nothing.
  clearEvents(t);
  for (auto [x, y] : {std::pair{(buttons[0]->x + buttons[1]->x) / 2, 572.0f}, {287.5f, 452.0f}}) {
    t.step(11);
    t.tap(x, y);
    t.step(10);
    EXPECT_TRUE(t->exists<obj_captcha>()) << x << ", " << y;
  }
  EXPECT_TRUE(events(t).empty());
  EXPECT_EQ(t->count<obj_capBtn>(), 4u);
}
