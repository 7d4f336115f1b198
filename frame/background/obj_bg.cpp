#include "frame/background/obj_bg.hpp"

#include "frame/assets/asset_manifest.hpp"

void obj_bg::onCreate() {
  persistent = true;
  setDepth(2);
  // The last candidate for the back key: a press nothing in front takes ends here.
  track_back_key = true;
  const engine::RoomDef& room = game().roomDef(game().room());
  x = room.width / 2.0f;
}

std::string obj_bg::pictureFor(std::string_view roomName) {
  if (roomName == "rm_menu") return "spBgPurpleWithoutHearts";
  if (roomName == "rMgDressupMain") return "spBgDrpMain";
  if (roomName == "rLevelCreateData") return "";
  return "spBgPurpleHearts";
}

engine::SpriteId obj_bg::spriteFor(const std::string& name) {
  for (const auto& [n, id] : loaded_)
    if (n == name) return id;
  // Package pictures of the game, loaded once and kept for the run.
  engine::SpriteStore& store = game().sprites();
  engine::SpriteId id = store.loadPng(game().files(), assets::resourceSpritePath({name, 1}));
  if (const engine::SpriteInfo* info = store.info(id))
    store.setOrigin(id, info->width / 2.0f, info->height / 2.0f);
  loaded_.emplace_back(name, id);
  return id;
}

void obj_bg::onRoomStart() {
  const engine::RoomDef& room = game().roomDef(game().room());
  picture_ = pictureFor(room.name);
  sprite_index = picture_.empty() ? engine::kNoSprite : spriteFor(picture_);
  image_xscale = image_yscale = kScale;
  y = room.height / 2.0f;
}

void obj_bg::onDraw() {
  if (!picture_.empty()) drawSelf();
}
