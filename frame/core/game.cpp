#include "frame/core/game.hpp"

Game::Game(engine::EngineServices services) : engine::Engine(std::move(services)) {
  onRoomEnter = [this](engine::RoomId id) { console().line("room: " + roomDef(id).name); };
  registerGameRooms(*this);
}

Game::~Game() = default;
