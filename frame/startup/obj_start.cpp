#include "frame/startup/obj_start.hpp"

#include <string>

#include "dressup/likes/oLikesThingsController.hpp"
#include "frame/ads/mediationIronSource.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/appevents/oAppEvents.hpp"
#include "frame/background/obj_bg.hpp"
#include "frame/coins/coin_file.hpp"
#include "frame/debug/obj_persistent_debuger.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/sound/snd.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/startup/level_records.hpp"
#include "frame/startup/startupset.hpp"
#include "frame/touch/obj_mtPool.hpp"
#include "frame/view/setup_view.hpp"
#include "gates/age/obj_age_input_controller.hpp"

namespace {
constexpr int kShortWait = 10;
constexpr int kLongWait = 3 * engine::kRoomSpeed;
}  // namespace

void setupStartTables(Game& game) {
  Globals& g = game.globals;
  g.is_winter_disabled = true;
  const char* series[] = {"animals", "jorney", "wikend", "winterSpring", "summerAutumn", "parks"};
  g.menuSerias.clear();
  g.menuSerias_names.clear();
  for (int i = 0; i < 6; ++i) {
    g.menuSerias[std::to_string(i)] = series[i];
    g.menuSerias_names[std::to_string(i)] = series[i];
  }
  g.menuSerias_names["6"] = "winter";
  if (!g.is_winter_disabled) g.menuSerias["6"] = "winter";
  g.levelSeria = g.levelIndex = kNone;
  g.drpPhotoPose = {1, 2, 3, 4, 5, 6, 7, 8};
  const char* tags[] = {"classic", "cozy",  "vibrant", "cute",     "sparkly",     "elegant",
                        "vintage", "cool",  "glam",    "funny",    "warm",        "light",
                        "original", "romantic", "comfortable", "christmas"};
  g.dressupTags.clear();
  for (int i = 0; i < 16; ++i) g.dressupTags[std::to_string(i)] = tags[i];
}

void obj_start::loadLogo() {
  engine::SpriteStore& store = game().sprites();
  engine::SpriteId strip = store.loadPng(game().files(), kLogoFile);
  engine::SpriteId logo{};
  if (const engine::Image* img = store.frameImage(strip, 0);
      img && img->width >= kLogoFrames && img->width % kLogoFrames == 0) {
    logo = store.fromStrip(*img, kLogoFrames, img->width / kLogoFrames / 2.0f, img->height / 2.0f,
                           kLogoSpeed);
  }
  store.remove(strip);
  if (!logo.valid()) {
    // No logo picture: a blank one of the same length keeps the screen's timing.
    std::vector<engine::Image> frames(kLogoFrames, engine::Image(1, 1));
    logo = store.fromImages(std::move(frames), 0.5f, 0.5f, kLogoSpeed);
  }
  sprite_index = logo;
  image_index = 0;
  image_speed = 1;
}

void obj_start::onCreate() {
  Game& game = this->game();
  Globals& g = this->g();
  if (g.startupRan) {
    // The start room entered again: the start-up belongs to the process, not to the room. The
    // settings are not read again, no second age-gate watcher is made; whatever of the services
    // is still missing is made now and the game goes on at once.
    assets_init = true;
    event_user(1);
    event_user(0);
    alarm[0] = 1;
    return;
  }
  g.startupRan = true;
  g.isGamePaused = false;
  g.remote_init = false;
  start_optimize = false;
  assets_init = game.profile().os != engine::OsType::Android;
  startupset(game);
  setup_view_start(game);
  // The desktop build leaves before the logo is ever drawn: its picture is not even loaded.
  if (game.profile().os != engine::OsType::Desktop) loadLogo();

  // The desktop build skips the logo: everything at once, away on the next frame.
  if (game.profile().os == engine::OsType::Desktop) {
    event_user(1);
    event_user(0);
    alarm[0] = 1;
  } else {
    snd(game, "snd_start_logo", false, 10);
  }

  const engine::SpriteInfo* info = game.sprites().info(sprite_index);
  scale = info && info->width > 0 ? g.display_w / static_cast<float>(info->width) : 1;
  game.create<obj_age_input_controller>(0, 0, 0);
  send_event(game, "user_steps", "logo_start", g.run_count);
}

void obj_start::onAnimationEnd() {
  if (logoHeld_) return;
  // The logo holds its last frame.
  logoHeld_ = true;
  if (const engine::SpriteInfo* info = game().sprites().info(sprite_index))
    image_index = static_cast<float>(info->frames - 1);
  image_speed = 0;
  if (assets_init) {
    game().console().line("start: anim final");
    event_user(1);
  }
  send_event(game(), "user_steps", "logo_finish", g().run_count);
}

void obj_start::onAsync(const nlohmann::json& map) {
  if (game().profile().os != engine::OsType::Android) return;
  if (!map.is_object() || map.value("id", "") != "assets_copy") return;
  if (assets_init) return;  // the copy reports once; a repeated report changes nothing
  assets_init = true;
  engine::Files& files = game().files();
  if (!files.existsInSave(kFirstStartMarker)) {
    start_optimize = true;
    if (!files.writeText(kFirstStartMarker, "kek"))
      game().console().line("start: could not write " + std::string(kFirstStartMarker));
  }
  game().console().line("start: check_copy finall");
  if (logoHeld_) event_user(1);
}

void obj_start::onUserEvent(int n) {
  if (n == 1) createServices();
  if (n == 0) createAds();
}

void obj_start::createServices() {
  Game& game = this->game();
  Globals& g = this->g();
  // However the logo end and the asset copy interleave, the services are made once per run.
  if (g.startServicesCreated) return;
  g.startServicesCreated = true;
  game.console().line("start: create objects");
  alarm[1] = start_optimize ? kLongWait : kShortWait;
  if (!g.coinsLoaded) loadCoins(game);
  const engine::RoomDef& room = game.roomDef(game.room());
  game.create<oAppEvents>(0, 0, -200);
  game.create<obj_mtPool>(0, 0, 0);
  game.create<obj_bg>(room.width / 2.0f, room.height / 2.0f, 2);
  game.create<oLikesThingsController>(0, 0, 0);
  game.create<obj_persistent_debuger>(0, 0, 0);
  if (!game.graphics().fontExists(g.font))
    g.font = game.graphics().addFont(game.files(), "Tirvofont-Regular.ttf", 90);
  setupStartTables(game);
  loadLevelRecords(game);
}

void obj_start::onAlarm(int index) {
  if (index == 1) {
    game().console().line("start: create objects end");
    event_user(0);
  } else if (index == 0) {
    leave();
  }
}

void obj_start::createAds() {
  Globals& g = this->g();
  if (g.startAdsCreated) return;
  g.startAdsCreated = true;
  alarm[0] = (start_optimize && !g.remote_init) ? kLongWait : kShortWait;
  game().console().line("start: goto next time out = " + std::to_string(alarm[0]));
  game().create<mediationIronSource>(0, 0, mediationIronSource::kDepth);
}

void obj_start::leave() {
  Game& game = this->game();
  Globals& g = this->g();
  game.console().line("start: goto next finall");
  sprite_delete_safe(game, sprite_index);
  sprite_index = engine::kNoSprite;
  const char* next = "rm_menu";
  if (g.current_mod == "XX") {
    // The language choice is offered by itself only once per install.
    if (game.profile().language != "en") next = "rm_langSel";
    g.current_mod = "en";
    reportUnsaved(game, saveSettings(game), kSettingFile);
  }
  room_goto_ext(game, next, kEffectCrossFade, true);
}

void obj_start::onDraw() {
  Game& game = this->game();
  game.graphics().clear(engine::c_white, 1);
  const engine::RoomDef& room = game.roomDef(game.room());
  if (sprite_index.valid())
    game.graphics().drawSprite(sprite_index, image_index, room.width / 2.0f, room.height / 2.0f,
                               scale, scale);
  // Remote configuration ready: the final wait is cut short.
  if (g().remote_init && logoHeld_ && alarm[0] > 2) alarm[0] = 1;
}
