/*
 * Holds one font of its own from creation to destruction, clears the target before the room is
 * drawn and then writes the room's name at its centre.
 */
#include "frame/debug/room_frame.hpp"

void RoomFrame::onCreate() { font_ = game().graphics().addFont(engine::kDefaultFontPath, 36); }

RoomFrame::~RoomFrame() {
  if (font_ != engine::kNoFont) game().graphics().removeFont(font_);
}

void RoomFrame::onDrawBegin() { game().graphics().clear(clear_, 1); }

void RoomFrame::onDraw() {
  // Without a font the name is skipped, but the clear colour still fills the screen.
  if (font_ == engine::kNoFont) return;
  const engine::RoomDef& room = game().roomDef(game().room());
  engine::TextLayout centred;
  centred.halign = engine::HAlign::Centre;
  centred.valign = engine::VAlign::Middle;
  game().graphics().drawText(font_, room.width / 2.0f, room.height / 2.0f, room.name,
                             engine::makeColourRgb(120, 60, 140), 1, centred);
}

void placeRoomFrame(Game& game) { game.create<RoomFrame>(0, 0, 100000); }
