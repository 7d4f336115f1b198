/*
 * Keeps a few globals in step with the platform: the previous room, the free-money flag, the
 * update-prompt counters and the remote-configuration flag. onCreate resets the previous room and
 * may raise the free-money flag; later changes arrive through onRoomEnd and through onAsync, which
 * picks a branch by the "id" text. The update counters live in updMap, and saveUpdMap writes them
 * to kUpdFile.
 */
#include "frame/appevents/oAppEvents.hpp"

#include "engine/gfx/text.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/texts/_text_to_sprite.hpp"
#include "frame/utils/dlog.hpp"

namespace {

bool isZero(const nlohmann::json& v) {
  if (v.is_number()) return v.get<double>() == 0;
  if (v.is_boolean()) return !v.get<bool>();
  if (v.is_string()) return v.get<std::string>() == "0";
  return false;
}

}  // namespace

void oAppEvents::onCreate() {
  Globals& gl = g();
  gl.room_pre = engine::kNoRoom;
  // The phone's text service draws the interface texts in the system font.
  if (game().profile().os == engine::OsType::Android)
    textRenderer(game()).setPlatformFont(kAndroidFont);
  if (gl.ad == 0 && is_time_for_free_money(game())) {
    gl.setting["can_take_free_money"] = true;
    reportUnsaved(game(), saveSettingMap(game()), kSettingFile);
  }
}

void oAppEvents::onRoomEnd() {
  // Leaving kFreeResRoom doesn't count, so room_pre still names the room before it.
  if (game().room() != game().roomId(kFreeResRoom)) g().room_pre = game().room();
}

void oAppEvents::onAsync(const nlohmann::json& map) {
  const std::string id = map.value("id", std::string());
  Globals& gl = g();
  if (id == "afterResume") {
    dlog(game(), "resume social");
  } else if (id == "Update") {
    const nlohmann::json event = map.value("event", nlohmann::json());
    if (!event.is_string()) return;
    const std::string e = event.get<std::string>();
    nlohmann::json& upd = gl.updMap;
    // The writes by key below need an object; a map of another kind is replaced by an empty one.
    if (!upd.is_object()) upd = nlohmann::json::object();
    if (e == "Immediate_close") {
      upd["immediate_start"] = 1;
    } else if (e == "Flexible_close") {
      upd["last_showFlex"] = game().clock().now();
      // A missing or non-number count starts from 0: absent gives 1, and 2 gives 3.
      const nlohmann::json old = upd.value("flexible_start", nlohmann::json(0));
      upd["flexible_start"] = (old.is_number() ? old.get<int>() : 0) + 1;
      saveUpdMap();
    } else if (e == "Last_ver") {
      dlog(game(), "last version!");
      upd["flexible_start"] = 0;
      upd["immediate_start"] = 0;
      // A fixed date in 2001 makes the last show read as long past.
      upd["last_showFlex"] = engine::dateCreate(2001, 6, 12, 10, 49, 15);
      saveUpdMap();
    }
  } else if (id == "remote_config") {
    auto it = map.find("fetch");
    // Only raises the flag; a later report with 0 doesn't clear it.
    if (it != map.end() && !isZero(*it)) gl.remote_init = true;
  }
}

void oAppEvents::saveUpdMap() {
  reportUnsaved(game(), saveMapFile(game(), kUpdFile, g().updMap), kUpdFile);
}
