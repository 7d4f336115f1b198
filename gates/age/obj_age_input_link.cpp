/*
 * Chooses its address by operating system, shows the label it is given and reports a press before
 * opening the page.
 */
#include "gates/age/obj_age_input_link.hpp"

#include "frame/analytics/send_event.hpp"
#include "gates/parental/outward_links.hpp"

void obj_age_input_link::onCreate() {
  link = std::string(outward_links::privacyPage(game().profile().os));
}

void obj_age_input_link::link_init(const std::string& t) {
  text = t;
  label.set(game(), text, 20, 22, 300);
  // The window measures this sprite to place the link.
  sprite_index = label.id();
}

void obj_age_input_link::onPress() {
  if (md) return;
  md = true;
  send_event(game(), "ads_counter", "age_gate", "policy_link");
  openOutwardLink(game(), link);
}

void obj_age_input_link::onDraw() {
  game().graphics().drawSprite(label.id(), 0, x, y, image_xscale, image_yscale, 0, color, 1);
}
