#include "shop/gift/obj_shopTimer.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "engine/platform/clock.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/utils/dlog.hpp"
#include "shop/coins/default_font.hpp"
#include "shop/tiles/obj_shopEntity.hpp"

namespace {

std::string clockText(int h, int m, int s) {
  return std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s);
}

std::string spanText(const countdown::Span& s) { return clockText(s.hours, s.minutes, s.seconds); }

// What is wrong with a saved cooldown end, or empty when it is one a game wrote: whole numbers,
// a day of the month, minutes and seconds of an hour, and an hour of the day (an older game let
// it run on past 23 by the length of a cooldown; such an end is simply over).
std::string cooldownDamage(const nlohmann::json& map) {
  const struct {
    const char* key;
    int lo, hi;
  } fields[] = {{"day", 1, 31}, {"hour", 0, 23 + countdown::kPeriodHours}, {"min", 0, 59}, {"sec", 0, 59}};
  for (const auto& f : fields) {
    const auto it = map.find(f.key);
    if (it == map.end()) return std::string("no \"") + f.key + "\"";
    const bool whole = it->is_number_integer() ||
                       (it->is_number_float() && it->get<double>() == std::floor(it->get<double>()));
    if (!whole || it->get<double>() < f.lo || it->get<double>() > f.hi)
      return std::string("\"") + f.key + "\" " + it->dump();
  }
  return "";
}

}  // namespace

nlohmann::json obj_shopTimer::get_current_timer() {
  const engine::DateParts now = engine::dateParts(game().clock().now());
  dlogLine(game(), "Current Prize => [" + clockText(now.hour, now.minute, now.second) + "]");
  return {{"hour", now.hour}, {"min", now.minute}, {"sec", now.second}, {"day", now.day}};
}

void obj_shopTimer::setTileBlocked(bool blocked) {
  if (auto* tile = game().get<obj_shopEntity>(currentEntity)) tile->isEntityBlocked = blocked;
}

void obj_shopTimer::init(engine::InstanceId entity, bool isNew) {
  Game& game = this->game();
  currentEntity = entity;
  alarm[kTickAlarm] = engine::kRoomSpeed;
  // A new cooldown: 3:00:00 from now.
  if (isNew) {
    save_timer();
    return;
  }
  // No file, or one that cannot be read as a map: no cooldown. One that holds no end is
  // reported and kept aside (one that cannot be kept aside stays as it is); it is over below.
  const std::optional<nlohmann::json> saved = loadMapFile(game, kPrizeTimerFile);
  if (saved) {
    if (const std::string damage = cooldownDamage(*saved); !damage.empty())
      (void)putDamagedFileAside(game, kPrizeTimerFile, damage);
  }
  if (!saved) {
    setTileBlocked(false);
    destroy();
    return;
  }
  // The end is today or tomorrow by its day of the month; a missing key, a non-integer or
  // any other day gives none.
  const nlohmann::json clock = get_current_timer();
  const double now = game.clock().now();
  const std::optional<double> end = countdown::giftEnd(*saved, now);
  const std::optional<countdown::Span> left = end ? countdown::timeLeft(*end, now) : std::nullopt;
  const std::string cur = clockText(clock["hour"].get<int>(), clock["min"].get<int>(), clock["sec"].get<int>());
  if (end) {
    const engine::DateParts e = engine::dateParts(*end);
    debugLog(game, "prev:\t" + clockText(e.hour, e.minute, e.second) + "\ncur:\t" + cur + "\nres:\t" +
                       spanText(countdown::Span::fromSeconds(countdown::secondsLeft(*end, now))));
  } else {
    debugLog(game, "prev:\t" + saved->dump() + "\ncur:\t" + cur + "\nres:\tover");
  }
  // Passed, too far ahead (the clock was put back) or another day: the tile is free and
  // the file stays until the next purchase writes over it.
  if (!left) {
    over();
    return;
  }
  currentTimerMap = *left;
  setTileBlocked(true);
}

void obj_shopTimer::save_timer() {
  if (isFinished) return;
  // The end keeps its own day and an hour of 0-23.
  get_current_timer();
  const double end = countdown::endAfter(game().clock().now(), currentTimerMap);
  reportUnsaved(game(), saveMapFile(game(), kPrizeTimerFile, countdown::giftEndMap(end)),
                kPrizeTimerFile);
}

void obj_shopTimer::over() {
  setTileBlocked(false);
  isFinished = true;
  destroy();
}

void obj_shopTimer::finish() {
  setTileBlocked(false);
  if (game().files().existsInSave(kPrizeTimerFile)) game().files().remove(kPrizeTimerFile);
  isFinished = true;
  destroy();
}

void obj_shopTimer::onAlarm(int index) {
  if (index != kTickAlarm) return;
  // Past 00:00:00 the cooldown is over.
  if (currentTimerMap.hours >= 0 && !currentTimerMap.tick()) {
    finish();
    return;
  }
  alarm[kTickAlarm] = engine::kRoomSpeed;
}

void obj_shopTimer::onStep() {
  Game& game = this->game();
  if (game.profile().os != engine::OsType::Desktop) return;
  if (game.input().keyPressed(engine::Key::R)) finish();
}

void obj_shopTimer::onDraw() {
  Game& game = this->game();
  const engine::FontId font = defaultFont(game);
  if (font == engine::kNoFont) return;
  engine::TextLayout layout;
  layout.halign = engine::HAlign::Centre;
  layout.xscale = layout.yscale = 2;
  game.graphics().drawText(font, x, y - 20, shownText(), static_cast<engine::Colour>(kPrizeTimerColour),
                           1, layout);
}
