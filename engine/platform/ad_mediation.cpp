/*
 * Turns ad calls into delayed results by means of a frame counter and one queue sorted by due
 * frame. A call is logged first, even when the script gives no answers; the loading and showing
 * calls then queue reports through schedule(). update() advances the counter, takes the due
 * entries off the front, applies their effect on the banner, interstitial and card flags, and
 * reports them. Nothing loads or closes by itself unless update() keeps being called.
 */
#include "engine/platform/ad_mediation.hpp"

#include <algorithm>

namespace engine {

namespace {
std::string quoted(const std::string& text) { return "'" + text + "'"; }
}  // namespace

void SimulatedAdMediation::schedule(long due, std::string type, std::string action,
                                    std::optional<int> sta, Pending::Effect effect) {
  // The map starts as an empty object, not null, because value() in update() and removeBanner()
  // throws on a null json. An empty type leaves it empty: the entry then only carries its effect
  // and reports nothing.
  Pending p{due, nlohmann::json::object(), effect};
  if (!type.empty()) {
    p.map = {{"id", "iron_source"}, {"type", std::move(type)}, {"action", std::move(action)}};
    if (sta) p.map["sta"] = *sta;
  }
  // Kept in the order they fall due; reports due in the same frame keep their scheduling order.
  auto at = std::upper_bound(pending_.begin(), pending_.end(), due,
                             [](long d, const Pending& q) { return d < q.due; });
  pending_.insert(at, std::move(p));
}

void SimulatedAdMediation::init(const std::string& appKey, int flags) {
  call("init " + appKey + " " + std::to_string(flags));
  if (!script_.answers) return;
  schedule(frame_ + script_.reportDelay, "reward", "load", script_.videoReady ? 1 : 0);
}

void SimulatedAdMediation::setBannerPosition(int horizontal, int vertical) {
  call("bannerPosition " + std::to_string(horizontal) + " " + std::to_string(vertical));
}

void SimulatedAdMediation::addBanner() {
  call("addBanner");
  // While a load is on its way a second call queues nothing, so both calls share one report.
  if (!script_.answers || bannerLoading_) return;
  bannerLoading_ = true;
  const bool fill = script_.bannerFill;
  schedule(frame_ + script_.reportDelay, "banner", "load", fill ? 1 : 0,
           fill ? Pending::Effect::BannerLoaded : Pending::Effect::None);
}

void SimulatedAdMediation::removeBanner() {
  call("removeBanner");
  bannerLoaded_ = false;
  bannerLoading_ = false;
  bannerVisible_ = false;
  // A load still on its way is dropped with the banner.
  std::erase_if(pending_, [](const Pending& p) {
    // Left in the queue, the old load would mark a banner added after this removal as loaded too
    // early.
    return p.map.value("type", "") == "banner" && p.map.value("action", "") == "load";
  });
}

void SimulatedAdMediation::setBannerVisible(int visible) {
  call("bannerVisible " + std::to_string(visible));
  bannerVisible_ = visible != 0;
}

void SimulatedAdMediation::loadInterstitial() {
  call("loadInterstitial");
  if (!script_.answers || interLoading_) return;
  interLoading_ = true;
  const bool fill = script_.interFill;
  // Both outcomes clear interLoading_ when they go out; a load without fill also drops an
  // interstitial loaded earlier.
  schedule(frame_ + script_.reportDelay, "inter", "load", fill ? script_.interLoadStatus : 0,
           fill ? Pending::Effect::InterLoaded : Pending::Effect::InterNotLoaded);
}

void SimulatedAdMediation::showInterstitial(const std::string& placement) {
  call("showInterstitial " + quoted(placement));
  if (!script_.answers) return;
  const bool canShow = interLoaded_ && script_.interShows;
  // The loaded interstitial is used up even when showing fails, so another load is needed before
  // the next attempt.
  interLoaded_ = false;
  if (!canShow) {
    schedule(frame_ + script_.reportDelay, "inter", "show", 0);
    return;
  }
  cardUp_ = true;
  cardKind_ = View::Kind::Interstitial;
  cardFrom_ = frame_;
  cardTo_ = frame_ + std::max(1, script_.showFrames);
  // With showFrames at 1 or less, "show" and "close" fall due in the same frame; queueing "show"
  // first keeps it first.
  schedule(frame_ + 1, "inter", "show", script_.interShowStatus);
  schedule(cardTo_, "inter", "close", 1, Pending::Effect::CardDown);
}

void SimulatedAdMediation::showRewardedVideo(const std::string& placement) {
  call("showRewardedVideo " + quoted(placement));
  if (!script_.answers) return;
  if (!script_.videoReady) {
    schedule(frame_ + script_.reportDelay, "reward", "show", 0);
    return;
  }
  cardUp_ = true;
  cardKind_ = View::Kind::Video;
  cardFrom_ = frame_;
  cardTo_ = frame_ + std::max(1, script_.showFrames);
  schedule(frame_ + 1, "reward", "show", 1);
  const std::vector<std::string>& end = script_.videoEnd;
  // The card goes down with the "close" report, or with the last one when none is a close.
  auto closer = std::find(end.begin(), end.end(), "close");
  if (closer == end.end() && !end.empty()) closer = end.end() - 1;
  // With the defaults, a video shown at frame 100 reports "show" at 101, "congrat" at 280 and
  // "close" at 300, which also takes the card down.
  long due = cardTo_;
  for (auto it = end.begin(); it != end.end(); ++it, due += std::max(1, script_.reportDelay))
    schedule(due, "reward", *it, 1,
             it == closer ? Pending::Effect::CardDown : Pending::Effect::None);
  // A video that never reports still goes away.
  if (end.empty()) schedule(cardTo_, "", "", 0, Pending::Effect::CardDown);
}

void SimulatedAdMediation::setAge(int years) { call("setAge " + std::to_string(years)); }

void SimulatedAdMediation::update() {
  ++frame_;
  while (!pending_.empty() && pending_.front().due <= frame_) {
    Pending p = std::move(pending_.front());
    pending_.erase(pending_.begin());
    // The effect comes before the report, so the flags already match the result when it is handed
    // on.
    switch (p.effect) {
      case Pending::Effect::BannerLoaded:
        bannerLoading_ = false;
        bannerLoaded_ = true;
        break;
      case Pending::Effect::InterLoaded:
      case Pending::Effect::InterNotLoaded:
        interLoading_ = false;
        interLoaded_ = p.effect == Pending::Effect::InterLoaded;
        break;
      case Pending::Effect::CardDown:
        cardUp_ = false;
        break;
      case Pending::Effect::None:
        break;
    }
    // A banner load without fill carries no effect, so its loading flag is cleared here; otherwise
    // addBanner() would stay blocked until removeBanner().
    if (p.map.value("type", "") == "banner") bannerLoading_ = false;
    if (!p.map.empty()) report(std::move(p.map));
  }
}

std::vector<AdMediation::View> SimulatedAdMediation::views() const {
  std::vector<View> out;
  if (bannerOnScreen()) out.push_back({View::Kind::Banner, 0});
  if (cardUp_) {
    const float span = static_cast<float>(std::max(1L, cardTo_ - cardFrom_));
    // The clamp matters when the card outlasts cardTo_: in a default video shown at frame 100,
    // progress is 0.5 at 190 and stays 1 from 280 until the close at 300.
    out.push_back({cardKind_, std::clamp(static_cast<float>(frame_ - cardFrom_) / span, 0.0f, 1.0f)});
  }
  return out;
}

}  // namespace engine
