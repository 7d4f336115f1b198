#pragma once
// The dialogs' close cross: closes every open dialog.
#include "frame/widgets/oButtonParrent.hpp"

class oDlgCloseBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oDlgCloseBtn"; }
  void onCreate() override;
  void onUserEvent(int n) override;
};
