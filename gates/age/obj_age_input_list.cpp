#include "gates/age/obj_age_input_list.hpp"

#include <algorithm>

#include <cmath>

#include "engine/gfx/effects.hpp"
#include "gates/age/age_pictures.hpp"
#include "gates/age/obj_age_input_btn.hpp"
#include "gates/age/obj_age_input_window.hpp"

namespace {

// code must equal current_mod exactly, and the fallback takes the last array element, so new
// languages go before it.
struct Texts {
  const char* code;
  const char* title;
  const char* ok;
  const char* cancel;
};

// The last row serves every language without a row of its own.
constexpr Texts kTexts[] = {
    {"de", "Jahr", "OK", "Abbrechen"},   {"es", "Año", "OK", "Cancelar"},
    {"fr", "Année", "D'accord", "Annuler"}, {"it", "Anno", "OK", "Annulla"},
    {"pl", "Rok", "OK", "Anuluj"},       {"pt", "Ano", "OK", "Cancelar"},
    {"", "Year", "OK", "Cancel"},
};

// Rounds to the nearest unit instead of cutting off, so 10.6 becomes 11.
int whole(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

std::string obj_age_input_list::get_age_loc_text2(int n) const {
  const Texts& row = ageTextsRow(kTexts, g().current_mod);
  switch (n) {
    case 0: return row.title;
    case 1: return row.ok;
    case 2: return row.cancel;
    default: return "";
  }
}

void obj_age_input_list::onCreate() {
  Game& game = this->game();
  sprite_index = agePicture(game, "spr_age_grey_mask");
  image_xscale = image_yscale = kLayerScale;
  text_year.set(game, get_age_loc_text2(0), 60, 5, 300);
  engine::SpriteStore& store = game.sprites();
  const auto makeButton = [&](int type, float bx, int style) {
    auto& b = game.create<obj_age_input_btn>(bx, y + 155, depth() - 1);
    b.type = type;
    b.wheel = id();
    b.text.set(game, get_age_loc_text2(type == obj_age_input_btn::kOk ? 1 : 2), 30, style, 300);
    // OK ends at its point, Cancel begins at its point (the edges of the letters: a wrapped
    // text's picture is wider than its letters). Both stand on one line: the middle of the
    // line's box is their height, whatever their letters reach below it.
    if (const engine::SpriteInfo* info = store.info(b.text.id()))
      store.setOrigin(b.text.id(),
                      static_cast<float>(type == obj_age_input_btn::kOk ? info->bboxRight + 1 : info->bboxLeft),
                      info->height / 2.0f);
    return b.id();
  };
  btnCancel = makeButton(obj_age_input_btn::kCancel, x - 85, 4);
  btnOk = makeButton(obj_age_input_btn::kOk, x + 85, 5);
  // A label longer than its half of the row narrows both, so they stay one size on one line.
  float fit = 1;
  for (engine::InstanceId b : {btnCancel, btnOk})
    if (auto* btn = game.get<obj_age_input_btn>(b))
      if (const engine::SpriteInfo* info = store.info(btn->text.id())) {
        const float ink = static_cast<float>(info->bboxRight + 1 - info->bboxLeft);
        if (ink > obj_age_input_btn::kLabelRoom) fit = std::min(fit, obj_age_input_btn::kLabelRoom / ink);
      }
  for (engine::InstanceId b : {btnCancel, btnOk})
    if (auto* btn = game.get<obj_age_input_btn>(b)) btn->labelFit = fit;
}

void obj_age_input_list::onDestroy() {
  text_year.reset();
  for (engine::InstanceId b : {btnCancel, btnOk})
    if (engine::Instance* i = game().find(b)) i->destroy();
}

void obj_age_input_list::onPress() { press(whole(mt_mouse_x), whole(mt_mouse_y), whole(x), whole(y)); }

void obj_age_input_list::onReleaseAnywhere() {
  if (md) release(whole(mt_mouse_y), whole(y));
}

void obj_age_input_list::onStep() { step(whole(mt_mouse_x), whole(mt_mouse_y)); }

void obj_age_input_list::onUserEvent(int n) {
  if (n == kCancelEvent) {
    destroy();
  } else if (n == kOkEvent) {
    // Refused while the wheel is held, moving or on the placeholder, so the age stored is that of
    // a resting row.
    if (!okAllowed()) return;
    // If the window is gone, the layer still closes and nothing is stored.
    if (auto* w = game().get<obj_age_input_window>(window)) {
      w->age = chosenAge();
      // Clearing start makes the window show the year and lets its confirm button finish.
      w->start = false;
    }
    destroy();
  }
}

void obj_age_input_list::onDraw() {
  Game& game = this->game();
  engine::Graphics& gfx = game.graphics();
  gfx.drawSprite(sprite_index, 0, x, y, image_xscale, image_yscale);
  gfx.drawSprite(agePicture(game, "spr_age_window"), 0, x, y);
  gfx.drawSprite(text_year.id(), 0, x, y - 180);
  // The rows, through a soft-edged window around the centre row.
  const float cy = y + 15;
  gfx.setEffect(engine::shd_rectCutOutSmooth{{x - 90, cy - 90, x + 90, cy + 90}, 20});
  const int year = engine::dateParts(game.clock().now()).year;
  // Covers two rows either way of the current one, skipping those outside the wheel's range; at
  // offset 1120 row 15 is drawn 80 below the centre.
  for (int r = age - 2; r <= age + 2; ++r) {
    if (r < 0 || r > total_years) continue;
    drawAgeText(game, x, y + static_cast<float>(r * space - offset), rowText(r, year),
                r == age ? engine::c_black : kOtherRowColour);
  }
  gfx.resetEffect();
  gfx.drawLine(x - 70, y - 41, x + 68, y - 41, 4, engine::c_black, 1);
  gfx.drawLine(x - 70, y + 40, x + 68, y + 40, 4, engine::c_black, 1);
}
