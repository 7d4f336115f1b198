#pragma once
// What the vertical and the horizontal scroll view share: an invisible touchable rectangle over a
// list of items that drags them along one axis with the primary pointer, flings them on with a
// speed that decays by one unit per frame, stops them at two limits and forwards taps to the item
// under the finger. oScrollVertical and oScrollHorizontal give the axis and the field names.
#include <deque>
#include <vector>

#include "engine/core/object_type.hpp"
#include "frame/touch/mtObj.hpp"

class ScrollView : public mtObj {
public:
  const char* objectName() const override { return "ScrollView"; }

  // Every instance of this object is an item of the list.
  engine::ObjectType scroll_objects;
  // Every instance of these objects moves with the items.
  std::vector<engine::ObjectType> childs;
  float upperScrollLimit = 0;
  float lowerScrollLimit = 0;
  // -1 or 1, fixed one frame after creation from where the first item stands; 0 until then.
  int start_scroll_side = 0;
  int down = 0;
  int drag = 0;
  // The absolute movements of the last steps of the drag, oldest first, at most 10.
  std::deque<float> scroll_speed;
  float avg_spd = 0;
  bool scrolled = false;
  engine::InstanceId pressed_scroll_object = engine::noone;

  // Sets the touch area (from the view's position, width x height room units).
  void setArea(float width, float height);

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onPress() override;
  void onReleaseAnywhere() override;
  void onDraw() override {}

  // Moves every item and every companion by offset along the axis.
  virtual void fnChangeScrollObjectPosition(float offset);

  engine::Instance* firstItem() const { return scroll_objects.first(game()); }
  engine::Instance* lastItem() const { return scroll_objects.last(game()); }
  bool vertical() const { return vertical_; }

protected:
  explicit ScrollView(bool vertical) : vertical_(vertical) {}
  // Passes the press to the first enabled touchable item under the press point.
  virtual void forwardPress();
  // Whether a limit stops this step (tested before any move).
  virtual bool limitStops();
  float axisOf(const engine::Instance& i) const { return vertical_ ? i.y : i.x; }
  float pointer() const;

  // Axis values under the names of each axis (y_dif / x_dif, mdy / mdx, ...).
  float dif_ = 0;
  float md_ = 0;
  float firstPressed_ = 0;

private:
  bool vertical_;
};
