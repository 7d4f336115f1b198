// Stand-in until the real one lands.
#pragma once
#include "frame/core/game.hpp"

class oAppEvents : public GameObject {
public:
  const char* objectName() const override { return "oAppEvents"; }
  void onCreate() override;
  void onAsync(const nlohmann::json& map) override;
};
