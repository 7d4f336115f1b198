#pragma once
// The ad mediation extension: banners, interstitials, reward videos and the consent module.
// Results come back through the asynchronous queue as
// {"id":"iron_source","type":"banner"|"inter"|"reward"|"cmp","action":...,"sta":1|0}.
//
// The simulation has no network and no ad library behind it. It answers by a script that tests
// set (ready or not, fill or no fill, the order of a video's end reports, the delays), and it
// reports which of its views are on screen so the game can paint them as plain cards.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/app_extensions.hpp"

namespace engine {

class AdMediation : public AsyncExtension {
public:
  // Start-up of the extension with the app key of the system.
  virtual void init(const std::string& appKey, int flags) = 0;

  // --- banner (sizes and insets in device pixels) ---------------------------------------------
  virtual float bannerWidth() const = 0;
  virtual float bannerHeight() const = 0;
  // Where the banner sits: horizontal and vertical position codes (2, 4 = top centre).
  virtual void setBannerPosition(int horizontal, int vertical) = 0;
  // The top inset of the screen that the system keeps for itself (iOS).
  virtual float safeAreaTop() const = 0;
  // Starts loading a banner; ends in a "banner"/"load" result.
  virtual void addBanner() = 0;
  virtual void removeBanner() = 0;
  // 1 while a banner is added and loaded, else 0.
  virtual int bannerPresent() const = 0;
  virtual bool bannerOnScreen() const = 0;
  virtual void setBannerVisible(int visible) = 0;

  // --- interstitial ---------------------------------------------------------------------------
  // Ends in an "inter"/"load" result.
  virtual void loadInterstitial() = 0;
  // Ends in "inter"/"show" (0 when it cannot be shown) and, once the player closes it,
  // "inter"/"close".
  virtual void showInterstitial(const std::string& placement) = 0;

  // --- reward video ---------------------------------------------------------------------------
  virtual bool rewardedVideoReady() const = 0;
  // Ends in "reward" results: "show", then "congrat" and "close" in the network's order.
  virtual void showRewardedVideo(const std::string& placement) = 0;

  // --- consent module -------------------------------------------------------------------------
  // The module asks the game through "cmp" reports: "age_gate" (it needs the user's age) and
  // "consent_get" (its consent value can be read now). consent() is the value it holds.
  virtual int consent() const = 0;
  // Hands over the user's age in whole years.
  virtual void setAge(int years) = 0;

  // Called once at the beginning of every frame.
  virtual void update() {}

  // What the extension shows over the game right now. A real extension draws its own views and
  // reports none.
  struct View {
    enum class Kind { Banner, Interstitial, Video };
    Kind kind = Kind::Banner;
    float progress = 0;  // 0..1 of the time it stays up (0 for the banner)
  };
  virtual std::vector<View> views() const { return {}; }
};

// How the simulation answers. The defaults play a phone with good network: every load fills,
// a video is ready, shown cards stay up for three seconds.
struct SimulatedAdScript {
  // False: the extension is absent (the desktop build): nothing loads, nothing is ready, no
  // result is ever reported and the banner has no size.
  bool answers = true;
  bool bannerFill = true;
  bool interFill = true;
  // False: a loaded interstitial fails to show ("inter"/"show" 0).
  bool interShows = true;
  // The statuses that a filled interstitial load and a shown interstitial report (some
  // extensions report other success codes than 1, or none); nullopt leaves "sta" out.
  std::optional<int> interLoadStatus = 1;
  std::optional<int> interShowStatus = 1;
  bool videoReady = true;
  // The reports that end a shown video, in this order (after its "show" 1).
  std::vector<std::string> videoEnd = {"congrat", "close"};
  // Frames from a call to its first result, and between two results of one call.
  int reportDelay = 20;
  // Frames a shown interstitial or video stays up before it reports its end.
  int showFrames = 180;
  float bannerW = 320, bannerH = 50;
  float safeTop = 0;
  // The value the consent module holds.
  int consentValue = 1;
};

class SimulatedAdMediation : public AdMediation {
public:
  explicit SimulatedAdMediation(SimulatedAdScript script = {}) : script_(std::move(script)) {}

  // The script may be changed at any time; it applies to the calls made after the change.
  SimulatedAdScript& script() { return script_; }

  void init(const std::string& appKey, int flags) override;
  float bannerWidth() const override { return script_.answers ? script_.bannerW : 0; }
  float bannerHeight() const override { return script_.answers ? script_.bannerH : 0; }
  void setBannerPosition(int horizontal, int vertical) override;
  float safeAreaTop() const override { return script_.answers ? script_.safeTop : 0; }
  void addBanner() override;
  void removeBanner() override;
  int bannerPresent() const override { return bannerLoaded_ ? 1 : 0; }
  bool bannerOnScreen() const override { return bannerLoaded_ && bannerVisible_; }
  void setBannerVisible(int visible) override;
  void loadInterstitial() override;
  void showInterstitial(const std::string& placement) override;
  bool rewardedVideoReady() const override { return script_.answers && script_.videoReady; }
  void showRewardedVideo(const std::string& placement) override;
  int consent() const override { return script_.consentValue; }
  void setAge(int years) override;
  // The consent module's two reports, posted at once (delivered on the next frame), whatever the
  // script says: the simulated module asks only when a test or a run tells it to.
  void requestAge() const { reportConsentModule("age_gate"); }
  void announceConsent() const { reportConsentModule("consent_get"); }
  void reportConsentModule(const char* action) const {
    report({{"id", "iron_source"}, {"type", "cmp"}, {"action", action}});
  }
  void update() override;
  std::vector<View> views() const override;

  // Every call the game made, in order ("init KEY 0", "addBanner", "showInterstitial ''", ...).
  const std::vector<std::string>& calls() const { return calls_; }
  bool interstitialLoaded() const { return interLoaded_; }
  // Results scheduled but not reported yet.
  std::size_t pendingReports() const { return pending_.size(); }

private:
  struct Pending {
    long due;  // frame of the report
    nlohmann::json map;
    // What the report changes in the extension when it goes out.
    enum class Effect { None, BannerLoaded, InterLoaded, InterNotLoaded, CardDown } effect =
        Effect::None;
  };
  void schedule(long due, std::string type, std::string action, std::optional<int> sta,
                Pending::Effect effect = Pending::Effect::None);
  void call(std::string text) { calls_.push_back(std::move(text)); }

  SimulatedAdScript script_;
  std::vector<std::string> calls_;
  std::vector<Pending> pending_;
  long frame_ = 0;
  // A banner shows once it is loaded and made visible; removing it makes it hidden again.
  bool bannerLoading_ = false, bannerLoaded_ = false, bannerVisible_ = false;
  bool interLoading_ = false, interLoaded_ = false;
  // The card up now, when it went up and when it goes down.
  bool cardUp_ = false;
  View::Kind cardKind_ = View::Kind::Interstitial;
  long cardFrom_ = 0, cardTo_ = 0;
};

}  // namespace engine
