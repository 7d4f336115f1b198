/*
 * Builds the parental panel in two steps: creation prepares the headings and sets an alarm, and
 * the alarm then creates the buttons. Rows are placed by scaling reference heights to the current
 * display, while the buttons in them are spaced from the middle of the room's width. Leaving the
 * room destroys the controller, and its destruction takes the headings and buttons along.
 */
#include "gates/parental/oPcController.hpp"

#include "frame/analytics/send_event.hpp"
#include "frame/texts/getSubsText.hpp"
#include "gates/parental/obj_btnBackParental.hpp"
#include "gates/parental/oPcLanguageBtn.hpp"
#include "gates/parental/oPcMusicBtn.hpp"
#include "gates/parental/oPcOtherGamesBtn.hpp"
#include "gates/parental/oPcRateUsBtn.hpp"
#include "gates/parental/oPcSocialNetworkBtn.hpp"
#include "gates/parental/oPcSoundBtn.hpp"
#include "gates/parental/oPrivasy.hpp"
#include "gates/parental/oTerms.hpp"
#include "gates/parental/outward_links.hpp"
#include "gates/parental/pc_button.hpp"

// With display_h 1536 in a room 1024 high, ratioH is 1.5, so row 140 lands 210 below view_y.
float oPcController::rowY(float k) const { return g().view_y + k * ratioH; }

float oPcController::linksY() const { return g().view_y + g().display_h - 30; }

void oPcController::onCreate() {
  Game& gm = game();
  // Set before anything is placed or drawn, because rowY multiplies by it.
  ratioH = g().display_h / static_cast<float>(gm.roomDef(gm.room()).height);
  spTextSettings.set(gm, getSubsText(gm, 55), 52, 4, 525);
  spTextSocial.set(gm, getSubsText(gm, 56), 24, 4, 525);
  send_event(gm, "settings", "enter", g().run_count);
  alarm[kBuildAlarm] = 1;
}

void oPcController::onAlarm(int index) {
  if (index == kBuildAlarm) createButtons();
}

void oPcController::createButtons() {
  Game& gm = game();
  const float c = gm.roomDef(gm.room()).width / 2.0f;
  const float vx = g().view_x;
  gm.create<obj_btnBackParental>(vx + 67, rowY(67), kButtonDepth);
  gm.create<oPcMusicBtn>(c - 75, rowY(267), kButtonDepth);
  gm.create<oPcSoundBtn>(c + 75, rowY(267), kButtonDepth);
  gm.create<oPcLanguageBtn>(c, rowY(420), kButtonDepth);
  gm.create<oPcRateUsBtn>(c, rowY(580), kButtonDepth);
  const float socialX[] = {c - 150, c - 50, c + 50, c + 150};
  // socialX has four places, so kSocialPages must not hold more than four entries.
  for (std::size_t i = 0; i < outward_links::kSocialPages.size(); ++i) {
    auto& b = gm.create<oPcSocialNetworkBtn>(socialX[i], rowY(770), kButtonDepth);
    b.spriteName = std::string(outward_links::kSocialPages[i].network);
    b.link = std::string(outward_links::kSocialPages[i].url);
  }
  gm.create<oPcOtherGamesBtn>(c, rowY(890), kButtonDepth);
  gm.create<oPrivasy>(c - 150, linksY(), kButtonDepth);
  gm.create<oTerms>(c + 150, linksY(), kButtonDepth);
}

void oPcController::onRoomEnd() {
  send_event(game(), "settings", "exit", g().run_count);
  destroy();
}

void oPcController::onDestroy() {
  spTextSettings.reset();
  spTextSocial.reset();
  Game& gm = game();
  gm.forEach<PcButton>([](PcButton& b) { b.destroy(); });
  // The back button derives from oButtonParrent directly, so the PcButton pass above does not
  // reach it.
  gm.forEach<obj_btnBackParental>([](obj_btnBackParental& b) { b.destroy(); });
}

void oPcController::onDraw() {
  Game& gm = game();
  const float c = gm.roomDef(gm.room()).width / 2.0f;
  engine::Graphics& gfx = gm.graphics();
  gfx.drawSprite(spTextSettings.id(), 0, c, rowY(140), 1, 1, 0, PcButton::kInk);
  gfx.drawSprite(spTextSocial.id(), 0, c, rowY(700), 1, 1, 0, PcButton::kInk);
}
