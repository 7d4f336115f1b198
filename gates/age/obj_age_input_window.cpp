/*
 * Asks for a birth year and acts on it once confirmed. onCreate builds the prompt, the confirm
 * button and the link; the wheel is made on demand by openWheel, from a press on the year field or
 * from confirming without a year. The wheel's OK writes age and clears start on this window, and
 * start then decides what confirmAction does and what onDraw shows. Destroying the window takes
 * all these parts with it.
 */
#include "gates/age/obj_age_input_window.hpp"

#include <cmath>

#include "frame/analytics/send_event.hpp"
#include "frame/utils/dlog.hpp"
#include "gates/age/age_pictures.hpp"
#include "gates/age/obj_age_input_confirm.hpp"
#include "gates/age/obj_age_input_controller.hpp"
#include "gates/age/obj_age_input_link.hpp"
#include "gates/age/obj_age_input_list.hpp"

namespace {

// One language's texts. The whole code must equal current_mod, so the order of the rows matters
// only for the last one.
struct Texts {
  const char* code;
  const char* prompt;
  const char* confirm;
  const char* link;
};

// The last row serves every language without a row of its own.
constexpr Texts kTexts[] = {
    {"de",
     "Bevor Ihre Kinder anfangen zu spielen, benötigen wir einen Erwachsenen, um die "
     "entsprechenden Einstellungen vorzunehmen. Bitte wählen Sie Ihr Geburtsjahr aus, um Ihren "
     "Status als Erwachsener zu bestätigen.",
     "Bestätigen", "Datenschutzerklärung"},
    {"es",
     "Antes de que sus hijos comiencen a jugar, necesitamos que un adulto configure la "
     "configuración apropiada. Por favor, seleccione su año de nacimiento para confirmar su "
     "estatus de adulto.",
     "Confirmar", "Políticas de privacidad"},
    {"fr",
     "Avant que vos enfants commencent à jouer, nous avons besoin qu'un adulte configure les "
     "paramètres appropriés. Veuillez sélectionner votre année de naissance pour confirmer votre "
     "statut d'adulte.",
     "Confirmer", "Politique de confidentialité"},
    {"it",
     "Prima che i tuoi figli inizino a giocare, richiediamo che un adulto configuri "
     "l'impostazione appropriata. Seleziona il tuo anno di nascita per confermare il tuo status "
     "di adulto.",
     "Conferma", "Informativa privacy"},
    {"pl",
     "Zanim Twoje dzieci zaczną grać, wymagamy, aby dorosły skonfigurował odpowiednie "
     "ustawienia. Proszę wybrać rok urodzenia, aby potwierdzić swój status dorosłego.",
     "Potwierdź", "Polityka prywatności"},
    {"pt",
     "Antes de seus filhos começarem a jogar, precisamos que um adulto configure a configuração "
     "apropriada. Por favor, selecione seu ano de nascimento para confirmar seu status de adulto.",
     "Confirmar", "Política de privacidade"},
    {"",
     "Before your kids begin playing, we require an adult to configure the appropriate setting. "
     "Please select your birth year to confirm your status as an adult.",
     "Confirm", "Privacy policy"},
};

}  // namespace

std::string obj_age_input_window::get_age_loc_text1(int n) const {
  const Texts& row = ageTextsRow(kTexts, g().current_mod);
  switch (n) {
    case 0: return row.prompt;
    case 1: return row.confirm;
    case 2: return row.link;
    default: return "";
  }
}

int obj_age_input_window::currentYear() const {
  return engine::dateParts(game().clock().now()).year;
}

void obj_age_input_window::onCreate() {
  Game& game = this->game();
  // Sound stays paused until confirmAction resumes it with a year chosen.
  game.audio().pauseAll();
  dlog(game, "AGE WINDOW");
  send_event(game, "ads_counter", "age_gate", "age_request");
  start = true;
  press = false;
  blink_c = 0;
  age = 0;
  sprite_index = agePicture(game, "spr_age_white_mask");
  image_xscale = image_yscale = kLayerScale;
  text_str.set(game, get_age_loc_text1(0), 30, 6, 450);
  promptY = y - 180;
  if (const engine::SpriteInfo* info = game.sprites().info(text_str.id())) {
    // The prompt moves up by exactly its overlap. With y 512, promptY starts at 332 and clear is
    // 437; bboxBottom 229 and yorigin 120 put inkBottom at 442, so promptY becomes 327.
    const float inkBottom = promptY + (info->bboxBottom + 1 - info->yorigin);
    const float clear = y - 51 - kPromptGap;
    if (inkBottom > clear) promptY -= inkBottom - clear;
  }
  // The button and the link sit one depth step from the window and the wheel two, which keeps the
  // wheel's layer in front of both.
  auto& button = game.create<obj_age_input_confirm>(x, y + 140, depth() - 1);
  button.window = id();
  button.text.set(game, get_age_loc_text1(1), 30, 6, 300);
  confirm = button.id();
  // The link's left edge 20 units in from the visible area's, its centre 20 units down.
  auto& l = game.create<obj_age_input_link>(x, y, depth() - 1);
  // This must run before the measuring below, because it makes the picture whose letters set the
  // link's position.
  l.link_init(get_age_loc_text1(2));
  // The label's width is that of its letters (a wrapped text's picture is wider), and its origin
  // stands at their centre.
  float halfWidth = 0;
  if (const engine::SpriteInfo* info = game.sprites().info(l.sprite_index))
    halfWidth = std::floor((info->bboxRight + 1 - info->bboxLeft) / 2.0f);
  // Letters 151 units wide give a halfWidth of 75, so the link's centre lies 95 units from the
  // view's left edge.
  l.x = g().view_x + 20 + halfWidth;
  l.y = g().view_y + 20;
  link = l.id();
}

void obj_age_input_window::onDestroy() {
  Game& game = this->game();
  // The wheel may never have been opened or may have closed already, so each id is looked up and
  // skipped when nothing is found.
  for (engine::InstanceId part : {wheel, confirm, link})
    if (engine::Instance* i = game.find(part)) i->destroy();
  text_str.reset();
}

void obj_age_input_window::onPress() {
  if (press) return;
  // The layer fills the screen, so this narrows presses to the year field: up to 150 units to
  // either side and 100 above or below.
  if (std::abs(mt_mouse_x - x) > wind_x_size || std::abs(mt_mouse_y - y) > wind_y_size) return;
  press = true;
  openWheel();
}

void obj_age_input_window::openWheel() {
  auto& list = game().create<obj_age_input_list>(x, y, depth() - 2);
  // Through this id the wheel hands back the chosen age.
  list.window = id();
  // A new wheel is in first-choice mode; after an earlier choice it is switched to start on that
  // age.
  if (!start) list.age_list_set_start_year(age);
  wheel = list.id();
}

void obj_age_input_window::confirmAction() {
  Game& game = this->game();
  // start, not age, tells whether a year was chosen, since age 0 is also a row of the wheel.
  if (!start) {
    game.adMediation().setAge(age);
    send_event(game, "ads_counter", "age_gate", "age_input", age);
    // Age 13 is reported as false, 14 as true.
    send_event(game, "ads_counter", "age_gate", "adult", age > 13);
    game.audio().resumeAll();
    // The watcher knows which room to return to; without one the menu is found by its room name.
    if (auto* watcher = game.first<obj_age_input_controller>())
      watcher->returnToMenu();
    else
      game.room_goto(game.roomId("rm_menu"));
    destroy();
  } else if (!game.exists<obj_age_input_list>()) {
    // Without a year the button opens the wheel, in its first-choice mode.
    openWheel();
  }
}

void obj_age_input_window::onDraw() {
  Game& game = this->game();
  engine::Graphics& gfx = game.graphics();
  gfx.drawSprite(sprite_index, 0, x, y, image_xscale, image_yscale);
  gfx.drawLine(x - 80, y - 51, x + 78, y - 51, 5, engine::c_black, 1);
  gfx.drawLine(x - 80, y + 50, x + 78, y + 50, 5, engine::c_black, 1);
  float alpha = 1;
  if (start) {
    // The year field pulses between alpha 0 and 1 until a year is chosen. A full cycle takes about
    // 31 draws (2 pi / 0.2).
    blink_c += 0.2f;
    alpha = 0.5f + 0.5f * std::sin(blink_c);
  }
  gfx.drawSprite(agePicture(game, "spr_age_select"), 0, x, y, 1, 1, 0, engine::c_white, alpha);
  gfx.drawSprite(text_str.id(), 0, x, promptY, 1, 1, 0, engine::c_black, 1);
  // The window stores an age and shows a year: in the year 2000, age 30 reads 1970.
  drawAgeText(game, x, y, start ? "----" : std::to_string(currentYear() - age), engine::c_black);
}
