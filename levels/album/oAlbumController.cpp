/*
 * Builds the album screen in one pass at creation, from the saved map and the level records. Each
 * entry that passes the checks becomes a photo, and the column is shifted into place once the
 * number of photos is known. The search for an unfinished level writes its find into the globals,
 * and its result decides whether the next-game button is made. Two alarms later draw attention to
 * that button.
 */
#include "levels/album/oAlbumController.hpp"

#include <algorithm>
#include <vector>

#include "dressup/girl/oDrpGirl.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/widgets/oHelp.hpp"
#include "frame/widgets/oInstancePulse.hpp"
#include "frame/widgets/scCreateScroll.hpp"
#include "levels/album/AlbumEntry.hpp"
#include "levels/album/oAlbumBackBtn.hpp"
#include "levels/album/oAlbumNextGameBtn.hpp"
#include "levels/album/oAlbumPhoto.hpp"
#include "levels/album/oAlbumReplayBtn.hpp"
#include "levels/album/oAlbumTag.hpp"
#include "levels/menu/oMenuBottomBar.hpp"
#include "levels/menu/oMenuTopBar.hpp"

namespace {
constexpr int kSeriesLength = 5;  // level positions 0..4 of every series
}  // namespace

void oAlbumController::onCreate() {
  Game& gm = game();
  Globals& gl = g();
  const engine::RoomDef& room = gm.roomDef(gm.room());
  const float cx = room.width / 2.0f, cy = room.height / 2.0f;
  // Must be set before makePhotos and chooseNextGame, which both look levels up through this
  // pointer without a null check.
  levels = &gl.levelsData;
  // A missing or damaged file is an empty album (a damaged one is kept aside by the loader).
  if (auto map = loadMapFile(gm, kAlbumFile); map && map->is_object()) albumPhotoData = std::move(*map);
  makePhotos();
  const bool next = chooseNextGame();
  // The newest photo at the centre, each older one a step lower.
  const auto photos = static_cast<float>(gm.count<oAlbumPhoto>());
  // makePhotos stacks upwards from the centre, oldest first. Three photos stand at cy, cy - 680
  // and cy - 1360; adding 680 * 2 moves them to cy + 1360, cy + 680 and cy, so the last made ends
  // at the centre.
  if (photos > 0) gm.forEach<oAlbumPhoto>([&](oAlbumPhoto& p) { p.y += kPhotoStep * (photos - 1); });
  gm.create<oMenuTopBar>(cx, gl.view_y + 50, -55);
  gm.create<oMenuBottomBar>(cx, gl.view_y + gl.display_h - 50, -56);
  gm.create<oAlbumBackBtn>(gl.view_x + 70, gl.view_y + 50, -60);
  if (next) gm.create<oAlbumNextGameBtn>(gl.view_x + gl.display_w - 70, gl.view_y + gl.display_h - 50, -60);
  if (photos > 0) {
    ScrollOptions o;
    o.width = gl.game_width;
    o.height = gl.game_height;
    o.depth = depth() - 5;
    o.upperLimit = cy;
    o.lowerLimit = cy;
    o.childs = {engine::objectType<oAlbumReplayBtn>(), engine::objectType<oAlbumTag>()};
    scCreateScroll(gm, "vertical", engine::objectType<oAlbumPhoto>(), 0, 0, o);
  }
  alarm[kPulseAlarm] = kPulseDelay;
  alarm[kHintAlarm] = kHintDelay;
  send_event(gm, "album", "enter", gl.run_count);
}

void oAlbumController::makePhotos() {
  Game& gm = game();
  const engine::RoomDef& room = gm.roomDef(gm.room());
  const float cx = room.width / 2.0f, cy = room.height / 2.0f;
  const std::size_t keys = albumPhotoData.size();
  int made = 0;
  for (std::size_t i = 0; i < keys; ++i) {
    // Entries are looked up by number, as the map itself sorts its keys as text, where "10" comes
    // before "2".
    const std::string key = std::to_string(i);
    const auto it = albumPhotoData.find(key);
    if (it == albumPhotoData.end()) continue;
    const std::optional<AlbumEntry> entry = AlbumEntry::fromJson(*it);
    if (!entry) {
      gm.console().line("album: entry " + key + " cannot be read; skipped");
      continue;
    }
    const std::string portrait = portraitFile(entry->series, entry->index);
    if (!drpGirlPortraitSaved(gm, entry->series, entry->index)) continue;
    const auto record = levels->find(levelKey(entry->series, entry->index));
    if (record == levels->end()) {
      gm.console().line("album: entry " + key + " is of level " + levelKey(entry->series, entry->index) +
                        ", which the level data no longer has; skipped");
      continue;
    }
    // The place follows the photos made, not the key, so a skipped entry leaves no gap in the
    // column; the key's number is kept in photo.index.
    auto& photo = gm.create<oAlbumPhoto>(cx, cy - kPhotoStep * static_cast<float>(made), kPhotoDepth);
    const std::string& bg = record->second.background;
    photo.sprite_index = loadSprite(gm, "sprites/miniGames/dressup/backgrounds/" + bg, "spDressupBackground_" + bg);
    const std::string level = std::to_string(entry->series) + "_" + std::to_string(entry->index);
    photo.spGirl = loadSprite(gm, portrait, "spStartGirl_" + level);
    photo.levelSeria = entry->series;
    photo.levelIndex = entry->index;
    photo.index = static_cast<int>(i);
    photo.likes = entry->likes;
    photo.tags = entry->tagCounts();
    ++made;
  }
}

bool oAlbumController::chooseNextGame() {
  Globals& gl = g();
  std::vector<int> series;
  for (const auto& [number, name] : gl.menuSerias) {
    try {
      series.push_back(std::stoi(number));
    } catch (const std::exception&) {
    }
  }
  // The series numbers come as text, and names that are not numbers were dropped above; sorting
  // them as integers puts 2 before 10.
  std::sort(series.begin(), series.end());
  for (int s : series)
    for (int i = 0; i < kSeriesLength; ++i) {
      const auto it = levels->find(levelKey(s, i));
      // A position without a record is passed over. With series 1 complete and series 2 complete
      // up to position 1, the choice is series 2, position 2; when nothing is left, the globals
      // keep their former level.
      if (it != levels->end() && !it->second.complete) {
        gl.levelSeria = s;
        gl.levelIndex = i;
        return true;
      }
    }
  return false;
}

void oAlbumController::onAlarm(int index) {
  Game& gm = game();
  const auto next = engine::objectType<oAlbumNextGameBtn>();
  if (index == kPulseAlarm) {
    scInstancePulseOne(gm, next, 1.1f, 0.01f, 3, 0);
  } else if (index == kHintAlarm && g().showTutor) {
    scShowHelpInstance(gm, next, 0, 0, 0, 10 * engine::kRoomSpeed);
  }
}

// onRoomEnd destroys the controller, so leaving the room also sends this exit event, the
// counterpart of the enter event that closes onCreate.
void oAlbumController::onDestroy() {
  albumPhotoData = nlohmann::json::object();
  send_event(game(), "album", "exit", g().run_count);
}
