#pragma once
// Each subsystem sets the builds of its own rooms (Engine::setRoomBuild).
class Game;
void registerFrameRooms(Game& game);
void registerDressupRooms(Game& game);
void registerLevelsRooms(Game& game);
void registerShopRooms(Game& game);
void registerGatesRooms(Game& game);
void registerLocalisationRooms(Game& game);
void registerEditorRooms(Game& game);
