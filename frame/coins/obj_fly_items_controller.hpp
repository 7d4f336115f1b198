#pragma once
// The hearts controller: flies likes hearts along random curved paths into a target, calling back
// as each heart arrives and once all have arrived.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/paths.hpp"
#include "frame/core/game.hpp"

class obj_fly_items_controller : public GameObject {
public:
  const char* objectName() const override { return "obj_fly_items_controller"; }

  struct RandPoint {
    float x = 0, y = 0, radius = 0;
  };
  struct Item {
    engine::Path path;
    double path_pos = 0;
    engine::SpriteId sprite{};
    double scale = 0;
    bool arrived = false;
    // Set off later than the first heart (its path_pos starts below 0): its start sound is due
    // when path_pos passes above 0. The first heart starts at 0 and sets off silently.
    bool waiting = false;
  };

  // Likes halves to fly: the hearts are item_count made whole upward.
  double item_count = 50;
  std::string item_sprite = "sprites/miniGames/dressup/prize/heart.png";
  std::string item_sprite_cache = "spMgDrpMainPrizeHeart";
  double time_all_drop = 45;
  double fly_time = 25;
  double scale_speed = 5;
  std::string start_snd = "fx_click";
  std::array<std::vector<RandPoint>, 2> path_rand_points;
  // Called with the likes of each arriving heart (2, or 1 for a last half heart).
  std::function<void(double)> end_script;
  std::function<void()> complate_end_script;
  std::vector<Item> items;

  bool initialised() const { return initialised_; }

  void onCreate() override;
  void onAlarm(int index) override;
  void onDraw() override;
  void onRoomEnd() override;

  // Builds the hearts (runs by itself 10 frames after creation).
  void init();

private:
  engine::Path makePath(const std::vector<RandPoint>& list);
  bool initialised_ = false;
};
