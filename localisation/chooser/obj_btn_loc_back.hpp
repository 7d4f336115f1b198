#pragma once
// The language screen's back button: back to the main menu during the first menu visit of a run,
// else to the parental panel; the language stays. The back key does the same at once.
#include "frame/widgets/oButtonParrent.hpp"

class obj_btn_loc_back : public oButtonParrent {
public:
  const char* objectName() const override { return "obj_btn_loc_back"; }

  void onCreate() override;
  void onUserEvent(int n) override;
  void onBackKey() override { goBack(); }

private:
  void goBack();
};
