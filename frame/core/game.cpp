/*
 * Sets up the services that run for the whole game and advances them at the start of each frame.
 */
#include "frame/core/game.hpp"

Game::Game(engine::EngineServices services) : engine::Engine(std::move(services)) {
  onRoomEnter = [this](engine::RoomId id) { console().line("room: " + roomDef(id).name); };
  if (profile().os == engine::OsType::Android)
    assetCopy = std::make_unique<engine::SimulatedAssetCopy>();
  engine::SimulatedAdScript ads;
  ads.answers = profile().os != engine::OsType::Desktop;
  setAdMediation(std::make_unique<engine::SimulatedAdMediation>(ads));
  onFrameBegin = [this] {
    if (assetCopy) assetCopy->update();
    adMediation_->update();
    remoteConfig().update();
  };
  registerGameRooms(*this);
}

void Game::setAdMediation(std::unique_ptr<engine::AdMediation> mediation) {
  // A null is ignored so that the current mediation stays in place; the frame callback uses it
  // without a check.
  if (!mediation) return;
  adMediation_ = std::move(mediation);
  adMediation_->connect([this](nlohmann::json map) { postAsync(std::move(map)); });
}

// Instances are freed here, while the members of Game still exist; the base destructor runs after
// those are gone.
Game::~Game() { freeAllInstances(); }
