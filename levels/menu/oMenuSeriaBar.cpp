/*
 * Lays out the menu's rows and fills each one. createSeriaBars makes the bars and gives them their
 * series; one frame later each bar counts its level records, picks a tile layout by that count and
 * creates the tiles and the play button. The tiles get their data the same way, by assignment
 * after creation, so they too finish their set-up later.
 */
#include "levels/menu/oMenuSeriaBar.hpp"

#include <string>

#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/dlog.hpp"
#include "levels/menu/menu_support.hpp"
#include "levels/menu/oMenuController.hpp"
#include "levels/menu/oMenuSeriaBtn.hpp"
#include "levels/menu/oMenuSeriaNextLevelBtn.hpp"

namespace {

constexpr int kWinterSeria = 6;
constexpr int kLastSeria = 5;
constexpr int kMaxLevels = 5;

// Horizontal placing of a row's tiles, with the name of the mask strip that has one frame per
// tile.
struct TileLayout {
  float spacing;
  float firstOffset;  // from the bar's left edge
  const char* mask;
};

// The two layouts there are pictures for.
const TileLayout* layoutFor(int levels) {
  // Three tiles have their centres 87.65, 247.95 and 408.25 from the left edge; five start at 78.5
  // and follow every 93.
  static constexpr TileLayout kThree{160.3f, 160.3f / 2 + 7.5f, "Sprite34"};
  static constexpr TileLayout kFive{93, 93.0f / 2 + 32, "Sprite35"};
  if (levels == 3) return &kThree;
  if (levels == 5) return &kFive;
  return nullptr;
}

}  // namespace

void createSeriaBars(Game& game) {
  Globals& g = game.globals;
  const engine::RoomDef& room = game.roomDef(game.room());
  const float cx = room.width / 2.0f, cy = room.height / 2.0f;
  // Rows made so far, which is also the slot of the next one: with view_y 0, series 0 stands at
  // 300 without the winter row and at 650 below it.
  int n = 0;
  auto bar = [&](int seria, float x, float y, int side, bool arrow) {
    auto& b = game.create<oMenuSeriaBar>(x, y, -50);
    b.seria = seria;
    b.arrowSide = side;
    b.showArrow = arrow;
    ++n;
  };
  if (!g.is_winter_disabled) bar(kWinterSeria, cx, cy - 200, -1, true);
  // Even series have the title on the right and odd ones on the left. The winter row uses the
  // left, so the sides still alternate when it comes first; the last row has no arrow to a next
  // one.
  for (int seria = 0; seria <= kLastSeria; ++seria)
    bar(seria, cx, g.view_y + 300 + 350.0f * n, seria % 2 == 0 ? 1 : -1, seria != kLastSeria);
}

void oMenuSeriaBar::onCreate() {
  Game& gm = game();
  spFrame = loadSprite(gm, "sprites/menu/serias/frame.png", "spMenuSeriasBar");
  spArrow = loadSprite(gm, "sprites/menu/serias/arrow.png", "spMenuSeriasBarArrow");
  spTextFrame = loadSprite(gm, "sprites/menu/serias/textFrame.png", "spMenuSeriasTextFrame");
  sprite_index = spFrame;
  // The series is assigned only after create returns, so a set-up run here would see seria 0 for
  // every bar.
  alarm[kSetUpAlarm] = 1;
}

// 0 when the frame picture did not load; the tiles are then placed from the bar's centre.
float oMenuSeriaBar::width() const {
  const engine::SpriteInfo* info = game().sprites().info(spFrame);
  return info ? static_cast<float>(info->width) : 0;
}

float oMenuSeriaBar::height() const {
  const engine::SpriteInfo* info = game().sprites().info(spFrame);
  return info ? static_cast<float>(info->height) : 0;
}

void oMenuSeriaBar::onAlarm(int index) {
  if (index == kSetUpAlarm) setUp();
}

void oMenuSeriaBar::setUp() {
  Game& gm = game();
  Globals& gl = g();
  const std::string name = menuSeriaName(gm, seria);
  // Without a name no title text is loaded, and the title frame is drawn empty.
  if (!name.empty())
    spText = loadSprite(gm, "sprites/menu/serias/text/" + name + "/" + gl.current_mod + ".png",
                        "spMenuSeriaText" + name + gl.current_mod);
  // The controller's records, or the globals' own when there is no controller in the room.
  const oMenuController* menu = gm.first<oMenuController>();
  const LevelsData& levels = menu && menu->levels ? *menu->levels : gl.levelsData;
  // Counts the records at indices 0 to 4; a higher index is not looked at.
  levelsNumber = 0;
  for (int i = 0; i < kMaxLevels; ++i)
    if (levels.count(levelKey(seria, i))) ++levelsNumber;
  const float w = width(), h = height();
  if (const TileLayout* layout = layoutFor(levelsNumber)) {
    const engine::SpriteId mask = menuMaskSprite(gm, layout->mask);
    // x is the bar's centre. At x 360 with a frame 500 wide, the left edge is 110 and the first of
    // three tiles stands at 197.65.
    const float first = x - w / 2 + layout->firstOffset;
    for (int i = 0; i < levelsNumber; ++i) {
      const auto record = levels.find(levelKey(seria, i));
      if (record == levels.end()) break;
      // With the bar at depth -50 the tiles get -45 and the play button -51, one on either side of
      // it.
      auto& tile = gm.create<oMenuSeriaBtn>(first + layout->spacing * i, y, depth() + 5);
      tile.index = i;
      tile.seria = seria;
      tile.levelData = record->second;
      tile.maskSprite = mask;
      tile.maskFrame = i;
      tile.seriaLevelsNumber = levelsNumber;
    }
  } else if (levelsNumber > 0) {
    dlog(gm, "menu: series " + std::to_string(seria) + " has " + std::to_string(levelsNumber) +
                 " levels; only rows of 3 or 5 have tiles");
  }
  // Made whatever the number of tiles, 30 in from the frame's lower right corner.
  gm.create<oMenuSeriaNextLevelBtn>(x + w / 2 - 30, y + h / 2 - 30, depth() - 1).seria = seria;
}

void oMenuSeriaBar::onDraw() {
  engine::Graphics& gfx = game().graphics();
  const engine::SpriteStore& store = game().sprites();
  // Used as a sign: the title stands at x + 110 or x - 110.
  const auto side = static_cast<float>(arrowSide);
  if (store.exists(spFrame)) gfx.drawSprite(spFrame, 0, x, y);
  if (showArrow && store.exists(spArrow)) {
    if (arrowSide > 0)
      gfx.drawSprite(spArrow, 0, x + 260, y + 185, 0.8f, 0.8f);
    else
      gfx.drawSprite(spArrow, 0, x - 250, y + 160, -0.9f, 0.9f);
  }
  if (store.exists(spTextFrame)) gfx.drawSprite(spTextFrame, 0, x + 110 * side, y - 145, 0.9f, 0.9f);
  if (store.exists(spText)) gfx.drawSprite(spText, 0, x + 110 * side, y - 143, 0.65f, 0.65f);
}
