#include "frame/core/game.hpp"

Game::Game(engine::EngineServices services) : engine::Engine(std::move(services)) {
  onRoomEnter = [this](engine::RoomId id) { console().line("room: " + roomDef(id).name); };
  if (profile().os == engine::OsType::Android)
    assetCopy = std::make_unique<engine::SimulatedAssetCopy>();
  onFrameBegin = [this] {
    if (assetCopy) assetCopy->update();
    remoteConfig().update();
  };
  registerGameRooms(*this);
}

Game::~Game() { freeAllInstances(); }
