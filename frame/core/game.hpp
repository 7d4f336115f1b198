#pragma once
// The game context: the engine plus the game's globals. Every game object derives from
// GameObject and reaches the context through game() and g().
#include <string_view>

#include "engine/core/engine.hpp"
#include "frame/core/globals.hpp"

class Game : public engine::Engine {
public:
  explicit Game(engine::EngineServices services);
  ~Game() override;

  Globals globals;

  // The id of a room by name; kNoRoom when the game has no such room.
  engine::RoomId roomId(std::string_view name) const { return findRoom(name); }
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
