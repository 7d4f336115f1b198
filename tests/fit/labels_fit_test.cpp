// Every screen that shows texts as pictures, reached through the game, in each of the seven
// languages and on three window shapes: the sprites drawn on its last frame are read back from
// the draw list, and each label (a text picture, or a picture of words from the package) must
// fit on the picture it sits on, stay clear of the other labels and of the pictures drawn over
// it, and lie inside the view.
// At the reference shape a frame per language goes into a contact sheet
// (test_output/fit/<screen>.png) for a look by eye.
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fit_screens.hpp"
#include "support/screenshots.hpp"

namespace {

using fit_test::Drawn;
using fit_test::kLanguages;
using fit_test::ScreenCase;
using fit_test::Shape;

const Shape kShapes[] = {{"575x1024", 575, 1024}, {"phone 9:21", 1080, 2520}, {"tablet 3:4", 1536, 2048}};

bool inside(const engine::RectF& in, const engine::RectF& out, float tol = 1) {
  return in.x >= out.x - tol && in.y >= out.y - tol && in.x + in.w <= out.x + out.w + tol &&
         in.y + in.h <= out.y + out.h + tol;
}

float overlapArea(const engine::RectF& a, const engine::RectF& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

std::string describe(const engine::RectF& r) {
  std::ostringstream os;
  os << "[" << r.x << ", " << r.y << " " << r.w << " x " << r.h << "]";
  return os.str();
}

// Whether a picture covers most of the view: a backdrop, or a dimmer that a window opens over
// what was drawn before it.
bool coversView(const engine::RectF& box, const engine::RectF& view) {
  return overlapArea(box, view) >= 0.8f * view.w * view.h;
}

// The faults of one frame, one line each (empty: everything fits).
std::vector<std::string> faults(const std::vector<Drawn>& drawn, const engine::RectF& view,
                                const ScreenCase& screen) {
  std::vector<std::string> out;
  // The labels in sight: a label under a picture drawn later (a window over the screen, a
  // dimmer) is hidden, and only what is in sight must keep clear of the others.
  std::vector<const Drawn*> labels;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Drawn& d = drawn[i];
    bool hidden = false;
    const Drawn* covering = nullptr;
    for (std::size_t j = i + 1; j < drawn.size() && d.label && !hidden; ++j) {
      if (drawn[j].label) continue;
      hidden = inside(d.box, drawn[j].box, 0);
      // A picture drawn over a part of a label (not all of it: that is a window over the
      // screen) hides some of its letters.
      if (!hidden && !covering && overlapArea(d.box, drawn[j].box) > 0.02f * d.box.w * d.box.h)
        covering = &drawn[j];
    }
    if (!hidden && covering && !d.plated)
      out.push_back("label " + d.name + " " + describe(d.box) + " is partly covered by " + covering->name + " " +
                    describe(covering->box));
    if (d.mustBeInside && !inside(d.box, view))
      out.push_back(d.name + " " + describe(d.box) + " lies outside the view " + describe(view));
    if (!d.label) continue;
    if (!inside(d.box, view))
      out.push_back("label " + d.name + " " + describe(d.box) + " lies outside the view " +
                    describe(view));
    // Pictures of words on their own plate stand for themselves; the bare texts are measured
    // against what they sit on and against each other.
    if (d.plated || hidden) continue;
    labels.push_back(&d);
    // The picture it sits on: the last one drawn before it under its centre that does not
    // cover the view.
    const float cx = d.box.x + d.box.w / 2, cy = d.box.y + d.box.h / 2;
    for (std::size_t j = i; j-- > 0;) {
      const Drawn& b = drawn[j];
      if (b.label || coversView(b.box, view)) continue;
      if (cx < b.box.x || cx > b.box.x + b.box.w || cy < b.box.y || cy > b.box.y + b.box.h) continue;
      // A label keeps clear of its picture's ends: a twentieth of its width at each.
      const float mx = b.box.w / 20;
      const engine::RectF room{b.box.x + mx, b.box.y, b.box.w - 2 * mx, b.box.h};
      if (!inside(d.box, room))
        out.push_back("label " + d.name + " " + describe(d.box) + " does not fit on " + b.name +
                      " " + describe(b.box));
      break;
    }
  }
  for (std::size_t i = 0; i < labels.size(); ++i)
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const Drawn& a = *labels[i];
      const Drawn& b = *labels[j];
      if (overlapArea(a.box, b.box) > 1)
        out.push_back("labels " + a.name + " " + describe(a.box) + " and " + b.name + " " +
                      describe(b.box) + " overlap");
    }
  // Labels on one row stand on one line: their tops meet.
  if (screen.rowLabels) {
    std::vector<const Drawn*> row;
    for (const Drawn* l : labels)
      if (screen.rowLabels(*l)) row.push_back(l);
    for (std::size_t i = 1; i < row.size(); ++i)
      if (std::abs(row[i]->box.y - row[0]->box.y) > 2)
        out.push_back("labels " + row[0]->name + " " + describe(row[0]->box) + " and " +
                      row[i]->name + " " + describe(row[i]->box) + " stand at different heights");
  }
  return out;
}

class LabelsFit : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(LabelsFit, EveryLanguageAndWindowShape) {
  const ScreenCase& screen = GetParam();
  std::vector<const char*> languages(std::begin(kLanguages), std::end(kLanguages));
  languages.insert(languages.end(), screen.moreLanguages.begin(), screen.moreLanguages.end());
  for (const Shape& shape : kShapes)
    for (const char* lang : languages) {
      SCOPED_TRACE(std::string(lang) + " at " + shape.name);
      fit_test::Shown shown = fit_test::show(screen, lang, shape, false);
      ASSERT_TRUE(shown.reached) << screen.name << " was not reached";
      ASSERT_FALSE(shown.drawn.empty());
      if (screen.inside.empty()) {
        ASSERT_TRUE(std::any_of(shown.drawn.begin(), shown.drawn.end(), [](const Drawn& d) { return d.label; }))
            << "no label drawn";
      }
      for (const std::string& f : faults(shown.drawn, shown.view, screen)) ADD_FAILURE() << f;
    }
}

TEST_P(LabelsFit, ContactSheetOfTheSevenLanguages) {
  const ScreenCase& screen = GetParam();
  std::vector<engine::Image> frames;
  for (const char* lang : kLanguages) {
    fit_test::Shown shown = fit_test::show(screen, lang, kShapes[0], true);
    ASSERT_TRUE(shown.reached) << lang;
    frames.push_back(std::move(shown.frame));
  }
  const engine::Image sheet = testing_support::contactSheet(frames, 2);
  EXPECT_TRUE(testing_support::savePng(sheet, "fit", std::string(screen.name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelsFit, ::testing::ValuesIn(fit_test::screens()),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
