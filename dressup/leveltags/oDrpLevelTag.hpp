#pragma once
// One level tag counter of the dress-up screen: the tag's picture and how many of the things the
// girl wears now carry the tag. A rise grows the counter, shows the new number at its largest
// with a sparkle and the "fx_tegs" sound, and shrinks it back (11 frames); a drop shows the new
// number at once. The counters keep the level object's `tagsNumber` of their tags.
// Timers: 0 the pictures (one frame after creation), 1 growing, 2 the top, 3 shrinking.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/skeleton/skeleton_instance.hpp"
#include "frame/core/game.hpp"

// A style tag's picture in a language, and its cache name (the counters and the task screen's
// tag strip share it).
std::string tagPicturePath(std::string_view tagName, std::string_view language);
std::string tagPictureCacheName(std::string_view tagName);
// The count pictures: "sprites/tags/x_" + n + ".png" for 0..kMaxShownCount.
inline constexpr int kMaxShownCount = 10;
std::string tagCountPicturePath(int count);
inline constexpr const char* kTagSparksFile = "sprites/tags/tag_sparks.json";

class oDrpLevelTag : public GameObject {
 public:
  static constexpr float kTopScale = 1.25f;
  static constexpr float kScaleStep = 0.07f;

  const char* objectName() const override { return "oDrpLevelTag"; }

  // The tag's name (set by the column).
  std::string tagName;
  // Per tag name, all sixteen: the things worn that carry it, as last counted.
  std::map<std::string, int> tagsNumber;
  // The tag's picture and its width.
  engine::SpriteId spTag{};
  float spriteTagWidth = 0;
  // The count pictures by count, and the one shown.
  std::array<engine::SpriteId, kMaxShownCount + 1> numberSpritesArray{};
  engine::SpriteId spNumber{};
  float defaultScale = 0.7f;
  // 1 at rest, up to 1.25 while a rise is celebrated.
  float scaleOnChange = 1;
  bool change = false;

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onDraw() override;

  // Recounts from the things worn (`checkedTags` of the level object); called by the thing tile
  // after every choice.
  void fnUpdate();
  // Zeroes the counter's own counts.
  void fnReset();

  // The counter's tag as last counted.
  int count() const;
  engine::SkeletonInstance* sparks() { return sparks_ ? &*sparks_ : nullptr; }

 private:
  void loadPictures();  // timer 0
  void grow();          // timer 1
  void top();           // timer 2
  void shrink();        // timer 3
  void showCount();
  engine::SpriteId sparksSprite_{};
  std::optional<engine::SkeletonInstance> sparks_;
};
