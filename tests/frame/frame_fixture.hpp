#pragma once
// A game in an empty test room with the touch dispatcher, plus small touchables that log what
// reaches them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/touch/mtObj.hpp"
#include "frame/touch/obj_mtPool.hpp"
#include "frame/widgets/oButtonParrent.hpp"
#include "support/harness.hpp"

namespace frame_test {

using Log = std::vector<std::string>;

// A w x h opaque sprite with its origin at the centre.
inline engine::SpriteId boxSprite(Game& game, int w, int h) {
  engine::Image img(w, h);
  for (std::size_t k = 0; k < img.rgba.size(); ++k) img.rgba[k] = 255;
  return game.sprites().fromImages({img}, w / 2.0f, h / 2.0f);
}

// A touchable that logs its pointer events and back keys as "name:event".
class Probe : public mtObj {
public:
  Probe(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
  const char* objectName() const override { return "Probe"; }
  void onPress() override { log_->push_back(name_ + ":press"); }
  void onReleaseOver() override { log_->push_back(name_ + ":releaseOver"); }
  void onReleaseAnywhere() override { log_->push_back(name_ + ":releaseAnywhere"); }
  void onPressAnywhere() override { log_->push_back(name_ + ":pressAnywhere"); }
  void onBackKey() override { log_->push_back(name_ + ":back"); }

private:
  Log* log_;
  std::string name_;
};

// A button that logs its action and release hook with the frame they ran in.
class LogButton : public oButtonParrent {
public:
  LogButton(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
  const char* objectName() const override { return "LogButton"; }
  void onUserEvent(int n) override {
    if (n == kActionEvent || n == kReleaseEvent)
      log_->push_back(name_ + (n == kActionEvent ? ":action@" : ":released@") +
                      std::to_string(game().frameCount()));
  }

private:
  Log* log_;
  std::string name_;
};

struct FrameWorld {
  explicit FrameWorld(testing_support::HarnessOptions options = {}) : t(std::move(options)) {
    t->addRoom({"rm_frame_test", 575, 1024, nullptr});
    t->addRoom({"rm_frame_test2", 575, 1024, nullptr});
    t.startAt("rm_frame_test");
    pool = &t->create<obj_mtPool>(0, 0, 0);
  }

  template <class T, class... A>
  T& make(float x, float y, int depth, int w, int h, A&&... args) {
    T& i = t->create<T>(x, y, depth, std::forward<A>(args)...);
    i.sprite_index = boxSprite(t.game(), w, h);
    return i;
  }
  Probe& probe(const std::string& name, float x, float y, int depth, int w = 100, int h = 100) {
    return make<Probe>(x, y, depth, w, h, &log, name);
  }
  LogButton& button(const std::string& name, float x, float y, int depth, float scale = 1) {
    LogButton& b = make<LogButton>(x, y, depth, 100, 60, &log, name);
    b.image_xscale = b.image_yscale = scale;
    return b;
  }

  testing_support::TestGame t;
  obj_mtPool* pool = nullptr;
  Log log;
};

class FrameTest : public ::testing::Test, public FrameWorld {};

}  // namespace frame_test
