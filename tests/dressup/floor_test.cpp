// The dress-up room's floor meets the carpet: on every window shape the carpet under the girl's
// feet lies on the room picture's floor, near where the floor meets the wall, not on the wall.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/gfx/graphics.hpp"
#include "frame/sprites/sprite_globals.hpp"
#include "screen_fixture.hpp"

namespace {

using screen_test::Screen;
using screen_test::ScreenOptions;
using W = WearCategory;

// The first row of a picture (from the top) whose left edge shows the floor's boards.
int floorRow(const engine::Image& img) {
  for (int y = 0; y < img.height; ++y) {
    const std::uint8_t* p = img.at(4, y);
    if (std::abs(p[0] - 0xf6) < 24 && std::abs(p[1] - 0xd7) < 24 && std::abs(p[2] - 0xb0) < 24) return y;
  }
  return -1;
}

}  // namespace

TEST(DressupFloor, TheCarpetLiesWhereTheFloorMeetsTheWall) {
  struct Shape {
    int w, h;
  };
  for (const Shape& s : {Shape{575, 1024}, Shape{1080, 2520}, Shape{1536, 2048}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Screen sc(screen_test::shippedLevel({W::top, W::bottom}), ScreenOptions{.windowW = s.w, .windowH = s.h});
    std::vector<engine::SpriteDraw> log;
    sc.t->graphics().setSpriteDrawLog(&log);
    sc.t.step(1);
    sc.t->graphics().setSpriteDrawLog(nullptr);
    const auto& cache = sc.t.g().spriteCache;
    const engine::SpriteId room = cache.at("spMgDrpMainBackRoom"), carpet = cache.at("spMgDrpMainBackRoomCarpet");
    engine::RectF roomBox{}, carpetBox{};
    for (const engine::SpriteDraw& d : log) {
      if (d.sprite == room) roomBox = d.box;
      if (d.sprite == carpet) carpetBox = d.box;
    }
    ASSERT_GT(roomBox.h, 0);
    ASSERT_GT(carpetBox.h, 0);
    const engine::Image* img = sc.t->sprites().frameImage(room, 0);
    ASSERT_TRUE(img);
    const int row = floorRow(*img);
    ASSERT_GT(row, 0) << "the room picture has a floor";
    const float floorY = roomBox.y + row * roomBox.h / img->height;
    EXPECT_GE(carpetBox.y, floorY) << "the carpet's far edge is on the floor, not on the wall";
    EXPECT_LE(carpetBox.y - floorY, 1.25f * carpetBox.h) << "the carpet lies near the wall, on the floor it meets";
  }
}
