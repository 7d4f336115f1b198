/*
 * Writes the console line first, so a link is logged before the opener acts on it.
 */
#include "gates/parental/outward_links.hpp"

#include <string>

#include "frame/core/game.hpp"

void openOutwardLink(Game& game, std::string_view url) {
  game.console().line("open url: " + std::string(url));
  game.urlOpener().open(url);
}
