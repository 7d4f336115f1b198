#pragma once
// A booted game for the parental gate and panel: analytics read back as "category:attributes",
// rooms entered and links asked for, and taps that wait out the buttons' press animations.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/analytics.hpp"
#include "engine/platform/url_opener.hpp"
#include "support/game_helpers.hpp"
#include "support/harness.hpp"

namespace gates_test {

using testing_support::HarnessOptions;
using testing_support::TestGame;

// The analytics read back as "category:attributes", the rooms entered, the boot into the menu
// and the waiting tap are the harness's own (support/game_helpers.hpp).
using testing_support::bootToMenu;
using testing_support::clearEvents;
using testing_support::ev;
using testing_support::events;
using testing_support::press;
using testing_support::roomsEntered;

// The links handed to the game's opener (the recording one: nothing is ever opened).
inline std::vector<std::string> links(TestGame& t) {
  return dynamic_cast<engine::RecordingUrlOpener&>(t->urlOpener()).urls();
}

}  // namespace gates_test
