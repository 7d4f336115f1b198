// Timers set from another timer's event count from the next alarm phase.
#include <gtest/gtest.h>

#include <vector>

#include "support/harness.hpp"

namespace {

struct Chain : engine::Instance {
  std::vector<std::pair<int, std::uint64_t>>* fired;
  explicit Chain(std::vector<std::pair<int, std::uint64_t>>* f) : fired(f) {}
  void onAlarm(int i) override {
    fired->push_back({i, engine().frameCount()});
    if (i == 0) {
      alarm[1] = 1;  // a later timer, set to fire on the next phase
      alarm[2] = 0;  // cancels a timer that was due in this phase
    }
  }
};

}  // namespace

TEST(EngineAlarms, TimerSetByAnEarlierTimerInThePhaseStartsCountingNextPhase) {
  std::vector<std::pair<int, std::uint64_t>> fired;
  testing_support::TestEngine t;
  t->addRoom({"r", 575, 1024, nullptr});
  t->start(0);
  auto& c = t->create<Chain>(0, 0, 0, &fired);
  c.alarm[0] = 3;
  c.alarm[2] = 3;
  t.step(5);
  EXPECT_EQ(fired, (std::vector<std::pair<int, std::uint64_t>>{{0, 3}, {1, 4}}));
}
