/*
 * Draws a common background with the current language's name over it, and cross-fades to the
 * language chooser when pressed.
 */
#include "gates/parental/oPcLanguageBtn.hpp"

#include "frame/rooms/room_goto_ext.hpp"
#include "frame/sprites/loadSprite.hpp"

void oPcLanguageBtn::onCreate() {
  oButtonParrent::onCreate();
  setPicture("sprites/parental/language.png", "spPkLangBack", 0.8f);
  const std::string& lang = g().current_mod;
  // The language code goes into both the file path and the sprite name, so languages do not share
  // one entry.
  languageLabel =
      loadSprite(game(), "sprites/parental/language/" + lang + ".png", "spPkLangText" + lang);
}

void oPcLanguageBtn::onDraw() {
  drawSelf();
  // The language's name is a picture of its own, drawn at the button's scale.
  game().graphics().drawSprite(languageLabel, 0, x, y, image_xscale, image_yscale, 0, engine::c_white,
                               image_alpha);
}

void oPcLanguageBtn::onUserEvent(int n) {
  if (n != kActionEvent) return;
  room_goto_ext(game(), "rm_langSel", kEffectCrossFade, true);
}
