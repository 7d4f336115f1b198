/*
 * Shows how many of a category's collectibles have been received, as a partly filled bar with a
 * count and an icon. A step after creation, setup reads both numbers from the likes controller and
 * either shows them at once or starts one short and reveals the last thing by alarm. Each draw is
 * cut to the borders of the window named by oBar, if there is one.
 */
#include "levels/collection/oCollectiblesBar.hpp"

#include <algorithm>

#include "dressup/catalogue/catalogue_enums.hpp"
#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "dressup/likes/oLikesThingsController.hpp"
#include "frame/sound/snd.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "levels/collection/clip_borders.hpp"

void oCollectiblesBar::onCreate() {
  Game& gm = game();
  spBarEmpty = loadSprite(gm, "sprites/miniGames/dressup/prize/barEmpty.png", "spMgDrpMainPrizeBarEmpty");
  spBarFull = loadSprite(gm, "sprites/miniGames/dressup/prize/barFull.png", "spMgDrpMainPrizeBarFull");
  // The step's delay gives the creator time to set category and showAnimation, which setup reads.
  alarm[kSetupAlarm] = 1;
}

void oCollectiblesBar::onAlarm(int index) {
  if (index == kSetupAlarm) {
    setup();
  } else if (index == kRevealAlarm) {
    show(received);
    snd(game(), "gm_like");
  }
}

// Shares what is left of the full picture after the minimum fill among all the things, so a
// complete category fills it exactly. If the picture were 400 wide and kMinFill 40, ten things
// would get 36 pixels each.
float oCollectiblesBar::pixelsPerThing() const {
  const engine::SpriteInfo* full = game().sprites().info(spBarFull);
  const float w = full ? static_cast<float>(full->width) : 0;
  // A category without collectibles has nothing to divide the bar by: it stays at the minimum.
  return total > 0 ? (w - kMinFill) / static_cast<float>(total) : 0;
}

void oCollectiblesBar::show(int count) {
  fillWidth = kMinFill + static_cast<float>(count) * pixelsPerThing();
  text = std::to_string(count) + " / " + std::to_string(total);
  textSprite_.set(game(), text, 22, 4, 100);
}

void oCollectiblesBar::setup() {
  Game& gm = game();
  categoryName = scDrpGirlGetCategoryName(category);
  const std::string key = std::to_string(category);
  received = 0;
  total = 0;
  // Without the controller both numbers stay 0, and the bar reads "0 / 0" at its minimum fill.
  if (const auto* store = gm.first<oLikesThingsController>()) {
    if (auto it = store->receivedCollectibles.find(key); it != store->receivedCollectibles.end())
      received = static_cast<int>(it->second.size());
    if (auto it = store->generalThingNumber.find(key); it != store->generalThingNumber.end())
      total = it->second;
  }
  // Keeps the text from reading more than the total, such as "7 / 5". The inner max is there
  // because std::clamp needs an upper bound that is not below the lower one.
  received = std::clamp(received, 0, std::max(total, 0));
  if (showAnimation) {
    // The count before the thing just won; a bar never shows less than none.
    show(std::max(received - 1, 0));
    // With 4 of 10 received the bar first reads "3 / 10"; this alarm then shows "4 / 10" and plays
    // the sound.
    alarm[kRevealAlarm] = kRevealFrames;
  } else {
    show(received);
  }
  spIcon = loadSprite(gm, "sprites/miniGames/dressup/main/tasksBar/" + categoryName + ".png",
                      "spDrpMainTasksBar" + categoryName);
}

void oCollectiblesBar::onDraw() {
  Game& gm = game();
  engine::Graphics& gfx = gm.graphics();
  const float s = image_xscale;
  const float a = std::min(image_alpha, 1.0f);
  // Looked up again on each draw, so moved borders are followed. If oBar is gone or has no
  // borders, the cast gives null and the bar is drawn uncut.
  const auto* window = dynamic_cast<const ClipBorders*>(gm.find(oBar));
  if (window)
    gfx.setEffect(engine::shd_rectCutOutSmooth{
        {window->leftBorder, window->topBorder, window->rightBorder, window->bottomBorder}, 1});
  engine::SpriteStore& store = gm.sprites();
  if (store.exists(spBarEmpty)) gfx.drawSprite(spBarEmpty, 0, x, y, s, image_yscale, 0, engine::c_white, a);
  if (const engine::SpriteInfo* full = store.info(spBarFull); full && fillWidth > 0) {
    const float w = std::min(fillWidth, static_cast<float>(full->width));
    // Only the left w pixels are taken from the picture. The part is placed by its top-left
    // corner, so half the scaled full size is subtracted to line it up with the empty bar.
    gfx.drawSpritePart(spBarFull, 0, 0, 0, w, static_cast<float>(full->height),
                       x - full->width / 2.0f * s, y - full->height / 2.0f * image_yscale, s,
                       image_yscale, engine::c_white, a);
  }
  if (store.exists(textSprite_.id()))
    gfx.drawSprite(textSprite_.id(), 0, x, y, s, image_yscale, 0, engine::c_white, a);
  if (store.exists(spIcon)) gfx.drawSprite(spIcon, 0, x - 200 * s, y, s, image_yscale, 0, engine::c_white, a);
  // Ends the cut-out so that it does not carry over to whatever is drawn next.
  if (window) gfx.resetEffect();
}
