// The editor's labels read on their pictures: each tab shown by a tap, and on every tab, toggle
// and slot button the label's letters stand out from the picture under them, green (active,
// checked, set) or white. The four tabs are kept side by side (test_output/fit/EditorTabs.png)
// for a look by eye.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "editor/checker/oGirlChangeSlotBtn.hpp"
#include "editor/common/editor_look.hpp"
#include "editor/tabs/EditorTabButton.hpp"
#include "editor/finish/oMGDLDCSGirlSlotBtn.hpp"
#include "editor/general/oMGDLDCTag.hpp"
#include "editor/tabs/oMGDLDCCheckAttachmentBtn.hpp"
#include "editor/tabs/oMGDLDCGirlFinishBtn.hpp"
#include "editor_fixture.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "support/screenshots.hpp"

using namespace editor_test;

namespace {

float luminance(const std::uint8_t* p) { return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]; }

// How far a label's letters stand from the picture under them: the picture's own tone at the
// widget's left end, against the tone inside the box that differs most from it.
float labelContrast(const engine::Image& img, const engine::RectF& box) {
  const int y0 = std::max(0, static_cast<int>(box.y)), y1 = std::min(img.height, static_cast<int>(box.y + box.h));
  const int x0 = std::max(0, static_cast<int>(box.x)), x1 = std::min(img.width, static_cast<int>(box.x + box.w));
  const float fill = luminance(img.at(x0 + 3, (y0 + y1) / 2));
  float most = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) most = std::max(most, std::abs(luminance(img.at(x, y)) - fill));
  return most;
}

struct Widget {
  std::string name;
  engine::RectF box;  // in window pixels, inside the picture's rim
  bool green;
};

}  // namespace

TEST(EditorLabels, EveryTabToggleAndSlotReadsOnItsPicture) {
  HarnessOptions o;
  o.makeRenderer = [] { return engine::makeSdlRenderer(engine::SdlCanvasConfig{1366, 768, 1366, 768}); };
  Editor e(std::nullopt, o);
  e.boot();
  e.enter(1366, 768);
  e.tapOn(*e.on(1, 2));
  // The middle of a widget's picture, shrunk by its rim, in window pixels.
  auto boxOf = [&](const engine::Instance& i, float inset) {
    const engine::SpriteInfo* info = e.t->sprites().info(i.sprite_index);
    const float w = info->width * i.image_xscale - 2 * inset, h = info->height * i.image_yscale - 2 * inset;
    float wx, wy;
    e.t->roomToWindow(i.x - w / 2, i.y - h / 2, &wx, &wy);
    return engine::RectF{wx, wy, w, h};
  };
  std::vector<engine::Image> frames;
  const std::vector<std::pair<const char*, std::function<void()>>> tabs = {
      {"general", [&] { e.showTab<oMGDLDCGeneralBtn>(); }},
      {"girlStart", [&] { e.showTab<oMGDLDCGirlStartBtn>(); }},
      {"girlFinish", [&] { e.showTab<oMGDLDCGirlFinishBtn>(); }},
      {"checkAttachment", [&] {
         e.showTab<oMGDLDCCheckAttachmentBtn>();
         e.t->forEach<oGirlChangeSlotBtn>([&](oGirlChangeSlotBtn& b) {
           if (b.text == "top") e.tapOn(b);
         });
         e.t.step(12);
       }}};
  for (const auto& [name, show] : tabs) {
    SCOPED_TRACE(name);
    show();
    e.t.step(2);
    const engine::Image frame = testing_support::readFrame(e.t.game());
    frames.push_back(frame);
    std::vector<Widget> widgets;
    e.t->forEach<EditorTabButton>([&](EditorTabButton& b) {
      widgets.push_back({b.text, boxOf(b, 8), b.color == kEditorGreen});
    });
    e.t->forEach<oMGDLDCTag>([&](oMGDLDCTag& b) {
      if (b.visible) widgets.push_back({b.tagName, boxOf(b, 6), b.color == kEditorGreen});
    });
    e.t->forEach<oMGDLDCSGirlSlotBtn>([&](oMGDLDCSGirlSlotBtn& b) {
      if (b.visible) widgets.push_back({b.slotName, boxOf(b, 6), b.color == kEditorGreen});
    });
    e.t->forEach<oGirlChangeSlotBtn>([&](oGirlChangeSlotBtn& b) {
      if (b.visible) widgets.push_back({b.text, boxOf(b, 6), b.color == kEditorGreen});
    });
    ASSERT_TRUE(std::any_of(widgets.begin(), widgets.end(), [](const Widget& w) { return w.green; }));
    for (const Widget& w : widgets)
      EXPECT_GE(labelContrast(frame, w.box), 120) << w.name << (w.green ? " (green)" : " (white)");
  }
  const engine::Image sheet = testing_support::contactSheet(frames, 2);
  EXPECT_TRUE(testing_support::savePng(sheet, "fit", "EditorTabs.png"));
}
