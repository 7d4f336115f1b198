#pragma once
// The girl of one level: made by the task screen, dressed in the level's start look, kept
// through the purge room into the dress-up screen (and through its restarts) until the photo is
// taken. She stands with her feet on her y, returns to idle after the intro and group animations,
// and on request makes two pictures of herself: a screen-size snapshot for the prize screen
// (owned by oDrpData) and the level's portrait file for the menu and the album.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "dressup/girl/oGirlParrent.hpp"

// The portrait of a completed level, in the save area.
std::string drpGirlPortraitPath(int series, int levelIndex);
// Whether that portrait is in the save area as a file. Anything else in its place (a folder) is
// reported on the console and moved aside as "<file>.bad", so that the next portrait can be
// saved; when it cannot be moved it is reported once in the run.
bool drpGirlPortraitSaved(Game& game, int series, int levelIndex);
inline constexpr int kPortraitWidth = 288;
inline constexpr int kPortraitHeight = 512;

class oDrpGirl : public oGirlParrent {
 public:
  const char* objectName() const override { return "oDrpGirl"; }

  // The model's creation, then the start look one frame later.
  void onCreate() override;
  // Alarm 0: the start look.
  void onAlarm(int index) override;
  // The pose chain, then: a group reaction ends in "idle2" (the things bar comes back and the
  // zoom starts); the intro ends in "idle".
  void onAnimationEnd() override;
  // Shadow and girl with her feet on y; the snapshots when asked for.
  void onDraw() override;
  // Ends herself in any room but the task, dress-up and purge rooms.
  void onRoomStart() override;

  // Half the drawn height at the current scale: she is drawn that far above her y.
  float fnGetOffsetY() const { return spriteHeight() / 2; }

  // Puts on a start look as the level file writes it (the `startDressup` of a level record):
  // skin, things, colours.
  void applyStartLook(const nlohmann::json& startDressup);

  // Set by the take-photo button: the two snapshots are made at the next drawing.
  bool saveSprite = false;
  // The girl's y in the dress-up layout (her feet), once the dress-up screen has laid her out.
  std::optional<float> startY;
  // True until the start look first ran (the task screen's intro is playing then).
  bool is_created = true;

 private:
  void makeSnapshots();
  engine::SpriteId prizeSnapshot();
  void savePortrait();
  // Draws shadow and girl into a transparent surface (at the first frame of her animation).
  void drawFirstFrame(engine::TextureHandle surface, float shadowX, float shadowY,
                      float shadowScale, float girlX, float girlY, float girlXScale,
                      float girlYScale);
};
