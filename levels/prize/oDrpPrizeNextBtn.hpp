#pragma once
// Stand-in until the real one lands: the prize screen's next button, as far as the gift box
// reaches it (it pulses the button once the box is open).
#include "frame/widgets/oButtonParrent.hpp"

class oDrpPrizeNextBtn : public oButtonParrent {
public:
  const char* objectName() const override { return "oDrpPrizeNextBtn"; }
};
