#pragma once
// The game context: the engine plus the game's globals. Every game object derives from
// GameObject and reaches the context through game() and g().
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/platform/ad_mediation.hpp"
#include "engine/platform/asset_copy.hpp"
#include "engine/platform/url_opener.hpp"
#include "frame/core/globals.hpp"

class Game : public engine::Engine {
public:
  explicit Game(engine::EngineServices services);
  ~Game() override;

  Globals globals;

  // The platform's asset copy (Android only; none elsewhere). Tests may replace or drop it
  // before the game starts.
  std::unique_ptr<engine::AssetCopy> assetCopy;

  // The ad mediation extension: its simulation, which answers like a phone on Android and iOS
  // and not at all on the desktop. Tests may script it, or replace it before the ad service is
  // made.
  engine::AdMediation& adMediation() { return *adMediation_; }
  void setAdMediation(std::unique_ptr<engine::AdMediation> mediation);
  // The ad app keys, settings of the build that the app hands over: one for iOS, one for every
  // other system.
  struct AdAppKeys {
    std::string ios, other;
  } adAppKeys;

  // Where outward links go (store pages, other games, social networks). Records them unless the
  // app sets the desktop opener.
  engine::UrlOpener& urlOpener() { return *urlOpener_; }
  void setUrlOpener(std::unique_ptr<engine::UrlOpener> opener) {
    if (opener) urlOpener_ = std::move(opener);
  }

  // The id of a room by name; kNoRoom when the game has no such room.
  engine::RoomId roomId(std::string_view name) const { return findRoom(name); }

private:
  std::unique_ptr<engine::AdMediation> adMediation_;
  std::unique_ptr<engine::UrlOpener> urlOpener_ = std::make_unique<engine::RecordingUrlOpener>();
};

class GameObject : public engine::Instance {
public:
  Game& game() const { return static_cast<Game&>(engine()); }
  Globals& g() const { return game().globals; }

  // A candidate for the back key: the touch dispatcher hands each press of the back key to the
  // frontmost instance that has this set, as its onBackKey event.
  bool track_back_key = false;
  virtual void onBackKey() {}
};

// Registers every room of the game (defined by the subsystems).
void registerGameRooms(Game& game);
