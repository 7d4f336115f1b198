/*
 * Fits a landscape camera around the editor's reference area and brings the surface, the window
 * and the view globals into line with it. fitEditorView only calculates and touches no game state;
 * setupEditorView applies its result.
 */
#include "editor/room/editor_view.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/core/game.hpp"

std::optional<EditorFit> fitEditorView(int windowW, int windowH) {
  int w = windowW, h = windowH;
  if (w < h) std::swap(w, h);
  if (w < 1 || h < 1) return std::nullopt;
  const double refRatio = kEditorRefWidth / static_cast<double>(kEditorRefHeight);
  const double widest = kEditorMaxWidth / static_cast<double>(kEditorRefHeight);
  const double narrowest = kEditorRefWidth / static_cast<double>(kEditorMaxHeight);
  // The ratio is held between 1366 / 800 = 1.7075 and 1440 / 768 = 1.875, which is what keeps the
  // camera within its maximum width and height.
  const double r = std::clamp(static_cast<double>(w) / h, narrowest, widest);
  EditorFit fit;
  double camW = kEditorRefWidth, camH = kEditorRefHeight, camX = 0, camY = 0;
  double portW = w, portH = h;
  if (r > refRatio) {
    // A 2000 x 1000 window has ratio 2, held to 1.875: the camera is 1440 wide, the port 1875, and
    // camX = -37 keeps the reference area centred.
    camW = r * kEditorRefHeight;
    portW = h * r;
    camX = (kEditorRefWidth - camW) / 2;
  } else {
    // A 1024 x 768 window is held to 1.7075: the camera is 800 high, the port rounds to 600, and
    // camY is -16.
    camH = kEditorRefWidth / r;
    portH = w / r;
    camY = (kEditorRefHeight - camH) / 2;
  }
  fit.camera = {static_cast<float>(camX), static_cast<float>(camY), static_cast<float>(camW),
                static_cast<float>(camH)};
  fit.portW = static_cast<int>(std::lround(portW));
  fit.portH = static_cast<int>(std::lround(portH));
  return fit;
}

EditorPoint editorRoomCentre(Game& game) {
  const engine::RoomDef& room = game.roomDef(game.room());
  return {room.width / 2.0f, room.height / 2.0f};
}

void setupEditorView(Game& game) {
  Globals& g = game.globals;
  g.ref_width = kEditorRefWidth;
  g.ref_height = kEditorRefHeight;
  g.max_width = kEditorMaxWidth;
  g.max_height = kEditorMaxHeight;
  const std::optional<EditorFit> fit = fitEditorView(game.windowWidth(), game.windowHeight());
  if (!fit) return;
  game.view() = fit->camera;
  if (game.surfaceExists()) game.renderer().resizeSurface(fit->portW, fit->portH);
  if (game.profile().os == engine::OsType::Desktop) game.requestWindowSize(fit->portW, fit->portH);
  g.game_width = fit->camera.w;
  g.game_height = fit->camera.h;
  g.view_x = fit->camera.x;
  g.view_y = fit->camera.y;
  g.display_w = static_cast<float>(fit->portW);
  g.display_h = static_cast<float>(fit->portH);
  // The factor is camera units per port pixel, for example 1440 / 1875 = 0.768, so the game and
  // display sizes must be written before this.
  g.banner_width = (game.adMediation().bannerWidth() + 5) * g.game_width / g.display_w;
  g.banner_height = (game.adMediation().bannerHeight() + 5) * g.game_height / g.display_h;
}
