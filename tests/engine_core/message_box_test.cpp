// The desktop message box: every message is a console line; only the first message of a run
// becomes a window box, and that box is shown only between frames, on the loop's thread.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/platform/console.hpp"
#include "engine/platform/message_box.hpp"

namespace {

TEST(DesktopMessageBox, OneWindowBoxPerRunShownBetweenFrames) {
  // A script: "+text" = a failure shows a message; "|" = the end of a frame (the loop shows
  // what is queued).
  struct Case {
    const char* name;
    bool window;
    std::vector<std::string> script;
    std::vector<std::string> boxes;  // shown in window boxes, in order
  };
  const Case cases[] = {
      {"headless: console lines only", false, {"+a", "|", "+b", "|"}, {}},
      {"first message of the run is a box", true, {"+a", "|"}, {"a"}},
      {"later frames: console lines only", true, {"+a", "|", "+b", "|", "+c", "|"}, {"a"}},
      {"two in one frame: one box", true, {"+a", "+b", "|", "|"}, {"a"}},
      {"the loop ends before the frame does: no box", true, {"+a"}, {}},
      {"frames without messages show nothing", true, {"|", "|"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Console console;
    console.setEcho(false);
    std::vector<std::string> shown;
    std::vector<std::thread::id> threads;
    engine::DesktopMessageBox::Present present;
    if (c.window)
      present = [&](const std::string& text) {
        shown.push_back(text);
        threads.push_back(std::this_thread::get_id());
      };
    engine::DesktopMessageBox box(present);
    box.connect(console);
    std::vector<std::string> lines;
    for (const std::string& step : c.script) {
      if (step == "|") {
        box.presentPending();
      } else {
        const std::size_t before = shown.size();
        box.show(step.substr(1));
        lines.push_back("message: " + step.substr(1));
        EXPECT_EQ(shown.size(), before) << "show() opens no box itself";
      }
    }
    EXPECT_EQ(shown, c.boxes);
    EXPECT_EQ(console.lines(), lines) << "every message is a console line";
    for (std::thread::id t : threads) EXPECT_EQ(t, std::this_thread::get_id());
  }
}

}  // namespace
