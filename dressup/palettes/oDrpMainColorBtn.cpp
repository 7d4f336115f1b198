/*
 * Handles a tap on a colour swatch and draws the swatch. The action marks this swatch as the one
 * active, looks up the thing tile by its id, then passes the tile's slot and the colour to the
 * girl and stores the colour in the visit's data. The frame colour is set by timer 0 and again by
 * the action, and onDraw only reads it.
 */
#include "dressup/palettes/oDrpMainColorBtn.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "dressup/girl/oDrpGirl.hpp"
#include "dressup/level/oDrpData.hpp"
#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/taskbar/oDrpMainNextTask.hpp"
#include "dressup/things/oDrpMainThingBtn.hpp"
#include "engine/core/object_type.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/sound/snd.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/scRgbToBgr.hpp"
#include "frame/widgets/oHelp.hpp"

engine::Colour oDrpMainColorBtn::frameColourOf(engine::Colour colour) {
  // The lightest swatches: #FEFFFF, #FFFDF8 (a hair swatch) and white.
  const engine::Colour light1 = static_cast<engine::Colour>(scRgbToBgr(0xFEFFFF));
  // The match is exact and in engine order, with blue in the high byte: 0xFFFDF8 is compared as
  // 0xF8FDFF.
  const engine::Colour light2 = static_cast<engine::Colour>(scRgbToBgr(0xFFFDF8));
  return colour == light1 || colour == light2 || colour == engine::c_white ? engine::c_black
                                                                           : engine::c_white;
}

void oDrpMainColorBtn::onCreate() {
  oButtonParrent::onCreate();
  spBtn = loadSprite(game(), kColorBtnPicture, "spMainColorBarBtn");
  spFrame = loadSprite(game(), kColorBtnFramePicture, "spMainColorBarFrameBtn");
  sprite_index = spBtn;
  image_xscale = image_yscale = elementScale;
}

void oDrpMainColorBtn::onAlarm(int index) {
  oButtonParrent::onAlarm(index);
  if (index == 0) activeFrameColor = frameColourOf(color);
}

void oDrpMainColorBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  Game& game = this->game();
  Globals& gl = g();
  if (!visible) return;
  // This pass clears the tapped swatch too, so its own flag has to be set afterwards.
  game.forEach<oDrpMainColorBtn>([](oDrpMainColorBtn& s) { s.active = false; });
  active = true;
  // The tile is looked up anew on each tap. If it is gone, the frame still moves here and the
  // sound plays, but nothing is tinted, recorded or reported.
  const auto* tile = game.get<oDrpMainThingBtn>(oThing);
  oDrpGirl* girl = game.first<oDrpGirl>();
  oDrpData* data = game.first<oDrpData>();
  if (tile && girl) {
    const stThing& thing = tile->thingData;
    girl->fnSetAttachmentsColor(static_cast<int>(thing.slot), color);
    if (data) {
      // The key is the thing's name plus "Color", so a thing named "lip" is stored under
      // "lipColor".
      data->checkedDressup[thing.name + "Color"] = static_cast<int>(color);
      // Brows chosen later keep the hair colour.
      if (thing.category == WearCategory::hair)
        data->checkedDressup["browColor"] = static_cast<int>(color);
    }
  }
  snd(game, "gc_paint1");
  oDrpMainThingsController* walk = game.first<oDrpMainThingsController>();
  if (walk) walk->fnHideHelp();
  if (gl.showTutor) {
    const int delay = walk && walk->currentCategory ? walk->currentDelay() : 1;
    // The delay is at least one frame: a current delay of 0 is raised to 1.
    scShowHelpInstance(game, engine::objectType<oDrpMainNextTask>(), -1, 0, 0, std::max(1, delay));
  }
  activeFrameColor = frameColourOf(color);
  if (data && tile)
    send_event(game, data->eventArg1, "0_color_change", tile->thingData.name, gl.run_count);
}

void oDrpMainColorBtn::onDraw() {
  engine::Graphics& gfx = game().graphics();
  gfx.drawSprite(spBtn, 0, x, y, image_xscale, image_yscale, 0, color, image_alpha);
  // Drawn after the swatch, so it lies on top. At the scale of 0.7 the frame is drawn at 0.7 * 1.7
  // = 1.19.
  if (active)
    gfx.drawSprite(spFrame, 0, x, y, image_xscale * kFrameScale, image_yscale * kFrameScale, 0,
                   activeFrameColor, image_alpha);
}
