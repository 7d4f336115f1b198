#pragma once
// The age gate's privacy-policy link: its label in light blue; a press opens the maker's
// privacy-policy page (no network check). A finger held on it opens the page once.
#include <string>

#include "frame/texts/_text_to_sprite.hpp"
#include "frame/touch/mtObj.hpp"

class obj_age_input_link : public mtObj {
public:
  const char* objectName() const override { return "obj_age_input_link"; }

  std::string text;
  // The label's picture, which is also the link's touch area.
  TextSprite label;
  std::string link;
  // RGB 110, 199, 255.
  engine::Colour color = 16762734;
  bool md = false;

  // Stores the text and renders it as the link's picture.
  void link_init(const std::string& t);

  void onCreate() override;
  void onDestroy() override { label.reset(); }
  void onPress() override;
  void onReleaseAnywhere() override { md = false; }
  void onDraw() override;
};
