/*
 * Runs the banner, the interstitials and the reward videos by turning alarms, room changes and
 * user events into calls on the ad extension, and the extension's asynchronous results back into
 * game state. Creation starts the extension and the first timers; afterwards each load result
 * arrives through onAsync and arms the alarm for the next step. A ready interstitial goes through
 * a curtain object, which itself tells the extension to show it, and the close result then pays
 * any owed reward and starts the cooldown. A banner moves between hidden, shown and removed by
 * user events. Drawing works in room units, converted to the view at the last moment.
 */
#include "frame/ads/mediationIronSource.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "dressup/things/oDrpMainThingBtn.hpp"
#include "frame/ads/oInterBackgroundAnimation.hpp"
#include "frame/analytics/send_event.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "levels/prize/oDrpPrizeGetPrizeAdsBtn.hpp"
#include "shop/gift/obj_shopTimer.hpp"
#include "shop/sale/obj_shopSalePanel.hpp"
#include "shop/screen/obj_shopAdsManager.hpp"
#include "shop/screen/obj_shopController.hpp"

namespace {

// Alarms count frames, so a number of seconds is multiplied by this before it is stored in one.
constexpr int kSecond = engine::kRoomSpeed;
constexpr float kBannerGlowAlpha = 0.2f;
// The banner frame's colour: red 233, green 255, blue 166.
constexpr engine::Colour kBannerFrameColour = engine::makeColourRgb(233, 255, 166);

// The number a result's status carries (a number, a flag or a number as text); none when the
// result has no status or one that is no number.
std::optional<double> statusValue(const nlohmann::json& map) {
  const auto it = map.find("sta");
  if (it == map.end()) return std::nullopt;
  // Integers and fractions both pass here, so 1 and 1.0 compare equal later; JSON booleans are not
  // numbers to the library and need the next case.
  if (it->is_number()) return it->get<double>();
  if (it->is_boolean()) return it->get<bool>() ? 1.0 : 0.0;
  if (it->is_string()) {
    const std::string& text = it->get_ref<const std::string&>();
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed: "1" gives 1, while "1x" stops after the first character and
    // falls through to no status.
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return v;
  }
  return std::nullopt;
}

// A missing key or a value of another type gives an empty string, so the callers' comparisons
// simply fail to match instead of throwing.
std::string textOf(const nlohmann::json& map, const char* key) {
  const auto it = map.find(key);
  return it != map.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Pays everyone waiting for a reward: the thing tiles that asked, the prize screen's video
// button and the shop's reward manager (with its delay).
void payRewardTakers(Game& game, int shopDelay) {
  // Tiles are filtered here by their callReward flag, while the prize buttons and shop managers
  // are all told and are not filtered at this point. The flags must therefore be right before this
  // is called.
  game.forEach<oDrpMainThingBtn>([](oDrpMainThingBtn& tile) {
    if (tile.callReward) tile.fnOpenRewarThing();
  });
  game.forEach<oDrpPrizeGetPrizeAdsBtn>([](oDrpPrizeGetPrizeAdsBtn& b) { b.event_user(1); });
  game.forEach<obj_shopAdsManager>([shopDelay](obj_shopAdsManager& m) { m.give_reward(shopDelay); });
}

}  // namespace

// kNoRoom is refused before the search, so an unset room never counts as an ad room.
bool mediationIronSource::isAdRoom(engine::RoomId room) const {
  const auto& list = g().ads_list;
  return room != engine::kNoRoom && std::find(list.begin(), list.end(), room) != list.end();
}

void mediationIronSource::onCreate() {
  mediation::onCreate();
  persistent = true;
  Game& game = this->game();
  Globals& g = this->g();
  // Filled before any alarm or room event can run the banner rule, since isAdRoom finds nothing in
  // an empty list.
  g.ads_list = {game.roomId("rMgDressupMain"), game.roomId("rMgDressupTask"),
                game.roomId("rMgDressupPrize")};
  time_inter = true;
  int_load = false;
  engine::AdMediation& ext = extension();
  ext.init(game.profile().os == engine::OsType::Ios ? game.adAppKeys.ios : game.adAppKeys.other, 0);
  alarm[kAddBannerAlarm] = 5 * kSecond;
  alarm[kLoadInterAlarm] = 30 * kSecond;
  xx_pad = 0;
  yy_pad = 0;
  b_width = ext.bannerWidth();
  b_height = ext.bannerHeight();
  // Device pixels become a share of the window and then view units: a 320-pixel banner in a
  // 640-pixel window takes half of display_w. The lower bound of 1 keeps a window of size zero
  // from dividing by zero.
  bannerW = b_width / static_cast<float>(std::max(game.windowWidth(), 1)) * g.display_w;
  bannerH = b_height / static_cast<float>(std::max(game.windowHeight(), 1)) * g.display_h;
}

// Needs both the current room and g.room_next_ to be ad rooms; otherwise the banner is hidden.
// With both in the list but ads off it returns early and leaves the banner as it is.
void mediationIronSource::try_show_banner() {
  Game& game = this->game();
  Globals& g = this->g();
  const engine::RoomId room = game.room();
  if (isAdRoom(room) && isAdRoom(g.room_next_)) {
    if (!g.ad) return;
    // The prize room is in the list but not here, so a banner is hidden when the rule runs there;
    // an open shop hides it too.
    const bool leadsOn = room == game.roomId("rMgDressupTask") || room == game.roomId("rMgDressupMain");
    if (leadsOn && !game.exists<obj_shopController>())
      set_banner_position(g.room_next_);
    else
      event_user(kHideBannerEvent);
  } else {
    event_user(kHideBannerEvent);
  }
}

void mediationIronSource::set_banner_position(engine::RoomId room) {
  if (!isAdRoom(room)) return;
  Game& game = this->game();
  engine::AdMediation& ext = extension();
  ext.setBannerPosition(2, 4);
  const engine::RoomDef& def = game.roomDef(room);
  const float dw = static_cast<float>(std::max(game.windowWidth(), 1));
  const float dh = static_cast<float>(std::max(game.windowHeight(), 1));
  // Centres the banner in room units. With a room 1000 wide, a window of 500 pixels and a banner
  // of 320 pixels, the banner spans 640 units and its left edge is 500 - 320 = 180.
  xx_pad = def.width / 2.0f - b_width * (def.width / dw) / 2.0f;
  // On iOS the top safe area is scaled from window to room height, so 40 pixels in a 1000-pixel
  // window become 80 units in a room 2000 high; elsewhere the banner touches the top.
  yy_pad = game.profile().os == engine::OsType::Ios ? ext.safeAreaTop() * (def.height / dh) : 0;
  event_user(kShowBannerEvent);
}

void mediationIronSource::onUserEvent(int n) {
  Game& game = this->game();
  engine::AdMediation& ext = extension();
  if (n == kHideBannerEvent) {
    ext.setBannerVisible(0);
    // A hidden banner is kept for 25 seconds so that it can come back without a new load, and each
    // further hide restarts the count. Showing it must stop this timer, or a visible banner would
    // be removed.
    alarm[kRemoveBannerAlarm] = 25 * kSecond;
    game.console().line("SET BANNER VIS 0");
  } else if (n == kShowBannerEvent) {
    ext.setBannerVisible(1);
    alarm[kRemoveBannerAlarm] = 0;
    game.console().line("SET BANNER VIS 1");
  } else if (n == kInterRequestEvent) {
    // Dropped, not queued.
    if (!g().ad || !time_inter) return;
    if (int_load) {
      // The extension is not asked to show anything here: the curtain does that once its opening
      // animation has ended.
      putUpCurtain();
      send_event(game, "custom_events", "ads_shown", g().run_count);
      event_user(kHideBannerEvent);
    } else {
      // Nothing is loaded, so this request ends here and a load is set for 2 seconds from now,
      // replacing any longer wait such as the 15-second retry.
      alarm[kLoadInterAlarm] = 2 * kSecond;
    }
  }
}

void mediationIronSource::onAlarm(int index) {
  Game& game = this->game();
  engine::AdMediation& ext = extension();
  switch (index) {
    case kAddBannerAlarm:
      ext.addBanner();
      break;
    case kBannerCheckAlarm:
      if (!g().ad) return;
      if (ext.bannerPresent() != 1) {
        // Asks for a banner on the next frame unless an add is already counting down, which keeps
        // the 15-second wait after a failed load. The add's load result arms this check again, and
        // that pass reaches the banner rule.
        if (alarm[kAddBannerAlarm] <= 0) alarm[kAddBannerAlarm] = 1;
        return;
      }
      try_show_banner();
      break;
    case kRemoveBannerAlarm:
      game.console().line("REMOVE BANNER");
      ext.removeBanner();
      break;
    case kLoadInterAlarm:
      // The flag guards against loading over an interstitial that is still waiting to be shown, so
      // it has to be cleared once one has been used.
      if (!int_load) ext.loadInterstitial();
      break;
    case kBannerRuleAlarm:
      if (game.room() != game.roomId(kFreeResRoom)) try_show_banner();
      break;
    default:
      // The sound hold, the video wait and the cooldown belong to the base class; without this
      // call time_inter would stay false after the first cooldown.
      mediation::onAlarm(index);
  }
}

void mediationIronSource::onRoomStart() {
  Game& game = this->game();
  const engine::RoomId room = game.room();
  // Goes on only when an ad room is entered from a room outside the list. Moves between ad rooms
  // are settled by the banner rule at the end of the old room.
  if (room == game.roomId(kFreeResRoom) || isAdRoom(g().room_pre) || !isAdRoom(room)) return;
  alarm[kBannerCheckAlarm] = 40;
}

void mediationIronSource::onRoomEnd() {
  if (game().room() != game().roomId(kFreeResRoom)) try_show_banner();
}

void mediationIronSource::onAsync(const nlohmann::json& map) {
  if (!map.is_object()) return;
  const std::string id = textOf(map, "id");
  const std::string action = textOf(map, "action");
  game().console().line("id " + id + " type " + action);
  if (id != "iron_source") return;
  const std::string type = textOf(map, "type");
  const std::optional<double> status = statusValue(map);
  // Banner and video results count as a success on status 1 alone.
  const int sta = status == 1.0 ? 1 : 0;
  if (type == "reward") {
    onReward(action, sta);
  } else if (type == "inter") {
    // Interstitials get the raw status because a missing one and 0 mean different things to them:
    // a show with status 0 has failed, one with no status is ignored.
    onInter(action, status);
  } else if (type == "banner" && action == "load") {
    if (sta == 1)
      alarm[kBannerCheckAlarm] = 10;
    else
      alarm[kAddBannerAlarm] = 15 * kSecond;
  }
}

// Close and congrat may come in either order. Close remembers the takers before clearing them, and
// a later congrat puts them back and pays; asking for another reward empties that memory.
void mediationIronSource::onReward(const std::string& action, int sta) {
  Game& game = this->game();
  engine::Console& log = game.console();
  if (action == "load") {
    log.line("reward load = " + std::to_string(sta));
  } else if (action == "show") {
    log.line("reward show");
    // A video that could not start has ended as well: the sound it held comes back.
    if (sta != 1 && (alarm[kAudioHoldAlarm] > 0 || alarm[kVideoWaitAlarm] > 0)) endAudioHold();
  } else if (action == "close") {
    log.line("reward close");
    // Who was waiting, in case this video's reward is reported after its close.
    game.forEach<oDrpMainThingBtn>([this](oDrpMainThingBtn& tile) {
      auto& tiles = closedVideo_.tiles;
      // The search keeps a repeated close from listing the same tile twice.
      if (tile.callReward && std::find(tiles.begin(), tiles.end(), tile.id()) == tiles.end())
        tiles.push_back(tile.id());
    });
    game.forEach<obj_shopAdsManager>([this](obj_shopAdsManager& m) {
      if (m.currentRewardType != 0 && !closedVideo_.shop.valid()) {
        closedVideo_.shop = m.id();
        closedVideo_.shopReward = m.currentRewardType;
      }
    });
    // Clearing has to follow the recording above, which reads these same flags and the shop's
    // reward type.
    game.forEach<oDrpMainThingBtn>([](oDrpMainThingBtn& tile) { tile.callReward = false; });
    game.forEach<obj_shopAdsManager>([](obj_shopAdsManager& m) { m.reset(); });
    game.forEach<obj_shopSalePanel>([](obj_shopSalePanel& p) { p.init_timer_data(); });
    game.forEach<obj_shopTimer>([](obj_shopTimer& t) { t.init(t.currentEntity, false); });
    endAudioHold();
  } else if (action == "congrat") {
    log.line("reward congrat");
    // Stops the hold timers as well as resuming, because a hold alarm left running would pause
    // everything again within two frames.
    endAudioHold();
    // A close that came first cleared the takers: they are still owed this video's reward.
    for (engine::InstanceId id : closedVideo_.tiles)
      if (auto* tile = game.get<oDrpMainThingBtn>(id)) tile->callReward = true;
    // The instance may be gone by now, and a manager that already has another reward type pending
    // keeps it rather than having it overwritten.
    if (auto* m = game.get<obj_shopAdsManager>(closedVideo_.shop); m && m->currentRewardType == 0)
      m->currentRewardType = closedVideo_.shopReward;
    // Emptied before paying, so a second congrat finds no remembered takers to restore.
    closedVideo_ = {};
    payRewardTakers(game, -1);
  }
}

void mediationIronSource::onInter(const std::string& action, std::optional<double> status) {
  Game& game = this->game();
  if (action == "load") {
    // The status is the loaded flag: any true value (2 as well as 1) is a loaded interstitial.
    // A load that reports no status has not said it loaded, and is tried again.
    int_load = status && *status > 0.5;
    // A failed load is tried again after 15 seconds, and every further failure arms the same wait.
    if (!int_load) alarm[kLoadInterAlarm] = 15 * kSecond;
  } else if (action == "close" && status == 1.0) {
    // The curtain plays its closing animation on the next frame and destroys itself when that
    // ends.
    game.forEach<oInterBackgroundAnimation>(
        [](oInterBackgroundAnimation& c) { c.alarm[oInterBackgroundAnimation::kCloseAlarm] = 1; });
    if (interInsteadReward) {
      // Cleared before paying, so one interstitial pays at most once and the next ordinary one
      // pays nothing.
      interInsteadReward = false;
      payRewardTakers(game, 30);
    }
    endInterstitial();
  } else if (action == "show" && status == 0.0) {
    // Only status 0 is a failed show; other statuses, or none, report nothing to act on.
    // The curtain is not told: it closes by its own fallback. A reward it stood for stays owed.
    endInterstitial();
  }
}

// The load alarm falls due after 2 seconds and the cooldown after 30, so the next interstitial can
// load while requests are still being dropped. int_load must be false by then or the alarm would
// skip the load. A curtain still closing goes on pausing the sounds until it ends.
void mediationIronSource::endInterstitial() {
  game().audio().resumeAll();
  time_inter = false;
  alarm[kCooldownAlarm] = kCooldownFrames;
  alarm[kLoadInterAlarm] = 2 * kSecond;
  int_load = false;
}

// --- drawing ------------------------------------------------------------------------------------
//
// Both the frame and the extension's views are drawn on the GUI layer sized to the room: the
// whole device screen is the room's width and height, stretched over the view.

namespace {

// An origin and a scale that map room coordinates to view coordinates.
struct GuiSpace {
  float ox, oy, sx, sy;
  float x(float gx) const { return ox + gx * sx; }
  float y(float gy) const { return oy + gy * sy; }
};

GuiSpace roomSizedGui(Game& game) {
  const engine::RoomDef& room = game.roomDef(game.room());
  const engine::View& v = game.view();
  // With a view at x 100 that is 500 wide and a room 1000 wide, the scale is 0.5 and room x 400
  // lands at 100 + 200 = 300.
  return {v.x, v.y, v.w / static_cast<float>(room.width), v.h / static_cast<float>(room.height)};
}

engine::Vertex vertex(const GuiSpace& s, float gx, float gy, engine::Colour c, float alpha) {
  engine::Vertex v;
  v.x = s.x(gx);
  v.y = s.y(gy);
  v.r = engine::colourRed(c) / 255.0f;
  v.g = engine::colourGreen(c) / 255.0f;
  v.b = engine::colourBlue(c) / 255.0f;
  v.a = alpha;
  return v;
}

void rect(engine::Graphics& gr, const GuiSpace& s, float x1, float y1, float x2, float y2,
          engine::Colour c, float alpha = 1) {
  gr.drawRect(s.x(x1), s.y(y1), s.x(x2), s.y(y2), c, alpha);
}

void label(Game& game, const GuiSpace& s, float gx, float gy, float height, const char* text,
           engine::Colour c) {
  const engine::FontId font = game.globals.font;
  if (!game.graphics().fontExists(font)) return;
  int w = 0, h = 0;
  // A height of zero is refused because the scales below divide by it.
  if (!game.graphics().textSize(font, text, 0, &w, &h) || h <= 0) return;
  engine::TextLayout layout;
  layout.halign = engine::HAlign::Centre;
  layout.valign = engine::VAlign::Middle;
  // Scales the measured text to the wanted height in room units: 20 wanted from a font measuring
  // 40 gives 0.5. The axes then take their own view scale, so text stretches just as the
  // rectangles do.
  layout.xscale = height / h * s.sx;
  layout.yscale = height / h * s.sy;
  game.graphics().drawText(font, s.x(gx), s.y(gy), text, c, 1, layout);
}

}  // namespace

void mediationIronSource::onDrawGui() {
  engine::AdMediation& ext = extension();
  // The frame goes first so that the extension's views are drawn over it.
  if (ext.bannerOnScreen()) drawBannerFrame();
  for (const engine::AdMediation::View& view : ext.views()) drawView(view);
}

void mediationIronSource::drawBannerFrame() {
  Game& game = this->game();
  const engine::RoomDef& room = game.roomDef(game.room());
  const GuiSpace s = roomSizedGui(game);
  const float dw = static_cast<float>(std::max(game.windowWidth(), 1));
  const float dh = static_cast<float>(std::max(game.windowHeight(), 1));
  const float w = b_width * room.width / dw;
  const float h = b_height * room.height / dh;
  // Border and glow grow with the banner: at 640 units wide the border is 2 and the glow 10.
  const float hb = w / 320, sb = 5 * w / 320;
  const float l = xx_pad - hb, t = yy_pad - hb, r = xx_pad + w + hb, b = yy_pad + h + hb;
  rect(game.graphics(), s, l, t, r, b, kBannerFrameColour);
  // The glow: opaque along the rectangle, faint along an octagon sb outside it.
  const engine::Colour c = kBannerFrameColour;
  const engine::Vertex in[4] = {vertex(s, l, t, c, 1), vertex(s, r, t, c, 1), vertex(s, r, b, c, 1),
                                vertex(s, l, b, c, 1)};
  const float a = kBannerGlowAlpha, half = sb / 2;
  // Two points for each corner, clockwise from the top left, so out[2k] and out[2k + 1] face the
  // side that starts at corner k. The loop below depends on this order.
  const engine::Vertex out[8] = {
      vertex(s, l - half, t - sb, c, a), vertex(s, r + half, t - sb, c, a),
      vertex(s, r + sb, t - half, c, a), vertex(s, r + sb, b + half, c, a),
      vertex(s, r + half, b + sb, c, a), vertex(s, l - half, b + sb, c, a),
      vertex(s, l - sb, b + half, c, a), vertex(s, l - sb, t - half, c, a)};
  std::vector<engine::Vertex> band;
  // Four sides of three triangles with three vertices each make 36.
  band.reserve(36);
  auto tri = [&](const engine::Vertex& p, const engine::Vertex& q, const engine::Vertex& u) {
    band.insert(band.end(), {p, q, u});
  };
  for (int k = 0; k < 4; ++k) {
    const engine::Vertex& i0 = in[k];
    const engine::Vertex& i1 = in[(k + 1) % 4];
    // For k = 3 the index 8 wraps to 0, which closes the band at the top left corner.
    const engine::Vertex& o0 = out[2 * k];
    const engine::Vertex& o1 = out[2 * k + 1];
    const engine::Vertex& o2 = out[(2 * k + 2) % 8];
    // The side from corner k to corner k + 1, then the cut corner k + 1.
    tri(i0, i1, o1);
    tri(i0, o1, o0);
    tri(i1, o1, o2);
  }
  game.graphics().drawTriangles(engine::kNoTexture, band);
}

void mediationIronSource::drawView(const engine::AdMediation::View& view) {
  using Kind = engine::AdMediation::View::Kind;
  Game& game = this->game();
  engine::Graphics& gr = game.graphics();
  const engine::RoomDef& room = game.roomDef(game.room());
  const GuiSpace s = roomSizedGui(game);
  const float rw = static_cast<float>(room.width), rh = static_cast<float>(room.height);
  const engine::Colour ink = engine::makeColourRgb(40, 48, 110);
  const engine::Colour cream = engine::makeColourRgb(255, 246, 220);
  const engine::Colour gold = engine::makeColourRgb(255, 200, 60);
  if (view.kind == Kind::Banner) {
    const float dw = static_cast<float>(std::max(game.windowWidth(), 1));
    const float dh = static_cast<float>(std::max(game.windowHeight(), 1));
    const float w = b_width * rw / dw, h = b_height * rh / dh;
    rect(gr, s, xx_pad, yy_pad, xx_pad + w, yy_pad + h, cream);
    rect(gr, s, xx_pad, yy_pad, xx_pad + h, yy_pad + h, gold);
    label(game, s, xx_pad + h / 2, yy_pad + h / 2, h * 0.5f, "AD", ink);
    // Centred in what the gold square leaves free: with w 640 and h 100 that is 100 to 640, whose
    // middle is 370.
    label(game, s, xx_pad + (w + h) / 2, yy_pad + h / 2, h * 0.45f, "banner", ink);
    // A banner covers just its own strip; the other kinds go on to fill the whole room.
    return;
  }
  const bool video = view.kind == Kind::Video;
  const engine::Colour back = video ? engine::makeColourRgb(92, 36, 120) : engine::makeColourRgb(30, 110, 150);
  rect(gr, s, 0, 0, rw, rh, back);
  // A card in the middle with the kind of advert.
  rect(gr, s, rw * 0.1f, rh * 0.28f, rw * 0.9f, rh * 0.66f, cream);
  rect(gr, s, rw * 0.1f, rh * 0.28f, rw * 0.9f, rh * 0.32f, gold);
  if (video) {
    gr.drawTriangle(s.x(rw * 0.42f), s.y(rh * 0.38f), s.x(rw * 0.42f), s.y(rh * 0.50f),
                    s.x(rw * 0.60f), s.y(rh * 0.44f), back, 1);
  } else {
    label(game, s, rw / 2, rh * 0.44f, rh * 0.09f, "AD", ink);
  }
  label(game, s, rw / 2, rh * 0.58f, rh * 0.04f, video ? "reward video" : "interstitial", ink);
  // The close cross and the time the advert has run.
  const float cx = rw - 50, cy = 50, arm = 16;
  gr.drawLine(s.x(cx - arm), s.y(cy - arm), s.x(cx + arm), s.y(cy + arm), 6, cream, 1);
  gr.drawLine(s.x(cx - arm), s.y(cy + arm), s.x(cx + arm), s.y(cy - arm), 6, cream, 1);
  rect(gr, s, rw * 0.1f, rh * 0.8f, rw * 0.9f, rh * 0.8f + 14, ink);
  // Drawn over the full track: progress 0.25 ends the bar at 0.3 of the room width, and progress 1
  // ends it at 0.9, level with the track.
  rect(gr, s, rw * 0.1f, rh * 0.8f, rw * (0.1f + 0.8f * view.progress), rh * 0.8f + 14, gold);
}
