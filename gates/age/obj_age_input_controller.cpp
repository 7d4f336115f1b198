#include "gates/age/obj_age_input_controller.hpp"

void obj_age_input_controller::onCreate() {
  persistent = true;
  g().show_age_window = 0;
}
