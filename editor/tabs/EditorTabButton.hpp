#pragma once
// The editor's tab buttons and the protocol they share. A tab makes its widgets once, one frame
// after it is created, hidden and untouchable. User event 0 shows the tab (its widgets visible,
// touchable and showing the selected level), user event 1 hides it (invisible and untouchable
// until shown again, even when a press lock that runs meanwhile ends). Pressing a tab button
// clicks like a standard button (sound, short press lock) without shrinking, hides the other
// tabs and shows its own. At most one tab is active.
#include <string>
#include <vector>

#include "frame/widgets/oButtonParrent.hpp"

class EditorTabButton : public oButtonParrent {
public:
  const char* objectName() const override { return "EditorTabButton"; }

  static constexpr int kShowEvent = 0;
  static constexpr int kHideEvent = 1;
  static constexpr int kWidgetsAlarm = 1;

  std::string text;
  bool active = false;
  // Green while active, white otherwise (set every step).
  int color = 16777215;
  // The tab's widgets, made by makeWidgets().
  std::vector<engine::InstanceId> widgets;

  // Whether the controller shows the button only while a level is selected.
  virtual bool needsLevel() const { return true; }
  // The label's size against the button's scale.
  virtual float labelScale() const { return 2; }

  void onCreate() override;
  void onAlarm(int index) override;
  // Its own per-step update instead of the button base's: the tab does not shrink.
  void onStep() override;
  void onPress() override;
  void onUserEvent(int n) override;
  void onDraw() override;

protected:
  // Makes the tab's widgets (adding them to `widgets`); nothing by default.
  virtual void makeWidgets() {}
  // Shows the tab's widgets for the selected level; nothing by default.
  virtual void show() {}
  // Hides every widget of the tab.
  virtual void hide();
};
