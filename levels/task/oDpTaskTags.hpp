#pragma once
// The task screen's tag strip: a band that opens three seconds after the cloud and then shows the
// level's style tags one after another, each fading in over ten frames. The first four tags are
// shown: one or two in the upper row, three with the third centred below, four as a block.
// Timers: 0 the level's tags (re-tried every 5 frames until the level object exists), 7 the band
// opens, 8..11 the fade-in of tags 1..4.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/skeleton/skeleton_instance.hpp"
#include "frame/core/game.hpp"

inline constexpr const char* kTaskTagBarFile = "sprites/miniGames/dressup/task/strip.json";

class oDpTaskTags : public GameObject {
 public:
  static constexpr int kShownTags = 4;

  const char* objectName() const override { return "oDpTaskTags"; }

  // The level's number of tags and their pictures, in the level's order.
  int tagsNumber = 0;
  std::vector<engine::SpriteId> tagsArr;
  // Opacity of each shown tag (0 to 1) and the handle of its sound (none until played).
  float tag1 = 0, tag2 = 0, tag3 = 0, tag4 = 0;
  engine::PlayId tag1Snd{}, tag2Snd{}, tag3Snd{}, tag4Snd{};

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onDraw() override;

  // Where tag k (0-based) is drawn, relative to the strip.
  std::pair<float, float> tagOffset(int k) const;
  float& tagAlpha(int k);
  engine::PlayId& tagSound(int k);
  engine::SkeletonInstance* band() { return band_ ? &*band_ : nullptr; }

 private:
  void readTags();        // timer 0
  void fadeInTag(int k);  // timers 8..11
  void backToMenu(const std::string& why);
  std::optional<engine::SkeletonInstance> band_;
  bool opening_ = false;  // the "start" animation runs
};
