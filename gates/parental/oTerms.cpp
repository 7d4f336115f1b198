#include "gates/parental/oTerms.hpp"

#include "frame/dialogs/oDlgNoInetController.hpp"
#include "frame/texts/getSubsText.hpp"
#include "gates/parental/outward_links.hpp"

namespace {
// The links' no-internet notice stands in front of every layer of the panel.
constexpr int kNoInternetDepth = -1100;
}  // namespace

void oTerms::onCreate() {
  oButtonParrent::onCreate();
  // The text is the button.
  setLabel(getSubsText(game(), 7), 16, 22, 190);
  sprite_index = label.id();
  image_xscale = image_yscale = 1;
  image_blend = kInk;
  link = std::string(outward_links::termsPage(game().profile().os));
}

void oTerms::onDraw() { drawSelf(); }

void oTerms::onUserEvent(int n) {
  if (n != kActionEvent) return;
  if (oDlgNoInetController* dialog = openNoInternetIfOffline(game())) {
    dialog->setDepth(kNoInternetDepth);
    return;
  }
  openOutwardLink(game(), link);
}
