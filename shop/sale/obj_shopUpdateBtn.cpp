#include "shop/sale/obj_shopUpdateBtn.hpp"

#include "frame/sprites/loadSprite.hpp"
#include "shop/coins/default_font.hpp"
#include "shop/sale/obj_shopSalePanel.hpp"
#include "shop/sale/obj_shopUpdateBg.hpp"
#include "shop/screen/obj_shopAdsManager.hpp"

namespace {
constexpr float kButtonScale = 0.6f;
constexpr float kButtonDownScale = 0.5f;
constexpr float kCaptionLeft = 80;
constexpr float kTextRise = 20;
}  // namespace

void obj_shopUpdateBtn::onCreate() {
  oButtonParrent::onCreate();
  Game& game = this->game();
  const std::string& lang = g().current_mod;
  // Chosen once: the video picture with ads on, the free one without.
  sprite_index = g().ad ? loadSprite(game, "sprites/menu/shopNew/Refresh_" + lang + ".png", "spUpdateBtn")
                        : loadSprite(game, "sprites/menu/shopNew/Refresh_2_" + lang + ".png", "spUpdateBtn_free");
  image_xscale = image_yscale = kButtonScale;
  defaultScale = kButtonScale;
  downScale = kButtonDownScale;
  const float cx = game.roomDef(game.room()).width / 2.0f;
  updateBg = game.create<obj_shopUpdateBg>(cx - kCaptionLeft, y, -1).id();
  // The first second is one frame long.
  alarm[kTickAlarm] = 1;
}

void obj_shopUpdateBtn::onAlarm(int index) {
  // The base's first timer would take the rest size from the scale; this button has its own.
  if (index == kTickAlarm) tick();
}

void obj_shopUpdateBtn::setTimeLeft(const countdown::Span& s) {
  currentTimeHour = s.hours;
  currentTimeMin = s.minutes;
  currentTimeSec = s.seconds;
}

void obj_shopUpdateBtn::tick() {
  countdown::Span left = timeLeft();
  const bool running = left.tick();
  setTimeLeft(left);
  // The period is over: a new selection, which starts the next period unless sold out.
  if (!running) {
    setTimeLeft({timerHourOrigin - 1, 59, 59});
    if (auto* panel = game().first<obj_shopSalePanel>()) panel->init(true);
  }
  if (game().exists(id())) alarm[kTickAlarm] = engine::kRoomSpeed;
}

void obj_shopUpdateBtn::init(const nlohmann::json& now, const nlohmann::json& target) {
  const std::optional<double> end = countdown::saleTargetEnd(target);
  const std::optional<double> at = countdown::saleTargetEnd(now);
  std::optional<countdown::Span> left;
  if (end && at) left = countdown::timeLeft(*end, *at);
  if (left) {
    setTimeLeft(*left);
    return;
  }
  // Passed, too far ahead, or no readable end: the period is over.
  reset_timer();
  if (auto* panel = game().first<obj_shopSalePanel>()) panel->init(true);
}

void obj_shopUpdateBtn::reset_timer() {
  setTimeLeft({timerHourOrigin, 0, 0});
  // Saved at once: a sync after a video must find this period, not an older one.
  if (auto* panel = game().first<obj_shopSalePanel>()) panel->save_target_timer();
}

nlohmann::json obj_shopUpdateBtn::get_timer_val() const {
  return {{"hour", currentTimeHour}, {"min", currentTimeMin}, {"sec", currentTimeSec}};
}

void obj_shopUpdateBtn::setShown(bool shown) {
  visible = shown;
  mt_enable = shown;
  if (auto* bg = game().find(updateBg)) bg->visible = shown;
}

void obj_shopUpdateBtn::onStep() {
  // The press lock of another button re-enables what it disabled: a hidden button stays dead.
  if (!visible) mt_enable = false;
  oButtonParrent::onStep();
}

void obj_shopUpdateBtn::onPress() {
  if (!visible) return;
  oButtonParrent::onPress();
}

void obj_shopUpdateBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  if (auto* manager = game().first<obj_shopAdsManager>())
    manager->show_rewarded_ad(static_cast<int>(ShopRewardType::newSale));
}

void obj_shopUpdateBtn::onDraw() {
  Game& game = this->game();
  engine::Graphics& gfx = game.graphics();
  gfx.drawSprite(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, image_blend, image_alpha);
  const engine::FontId font = defaultFont(game);
  if (font == engine::kNoFont) return;
  engine::TextLayout layout;
  layout.halign = engine::HAlign::Centre;
  layout.valign = engine::VAlign::Top;
  layout.xscale = layout.yscale = 2;
  const float cx = game.roomDef(game.room()).width / 2.0f;
  gfx.drawText(font, cx, y - kTextRise, countdown::formatSpan(timeLeft()), engine::c_white, 1, layout);
}

void obj_shopUpdateBtn::onDestroy() {
  if (auto* bg = game().find(updateBg)) bg->destroy();
}
