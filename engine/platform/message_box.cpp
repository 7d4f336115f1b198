/*
 * Sends message text to the console at once and holds at most one text back for a window box.
 */
#include "engine/platform/message_box.hpp"

#include "engine/platform/console.hpp"

namespace engine {

MessageBoxService::~MessageBoxService() = default;

void NullMessageBox::show(std::string_view text) {
  if (console_) console_->line("message: " + std::string(text));
}

void DesktopMessageBox::show(std::string_view text) {
  NullMessageBox::show(text);
  if (!present_ || boxAsked_) return;
  boxAsked_ = true;
  pending_ = std::string(text);
}

void DesktopMessageBox::presentPending() {
  if (!pending_) return;
  // Emptying the slot before the call means a presentPending reached from inside the presenter
  // finds nothing to show twice.
  const std::string text = std::move(*pending_);
  pending_.reset();
  present_(text);
}

}  // namespace engine
