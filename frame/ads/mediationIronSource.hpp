#pragma once
// The advertising service: created once by start-up, lives for the whole run.
// Stand-in until the real one lands: of the banner it keeps only what the screens that stay
// clear of it read (`mediation` is the name they reach it by).
#include "frame/core/game.hpp"

class mediation : public GameObject {
public:
  const char* objectName() const override { return "mediation"; }
  // The banner's top offset (room units) and height (camera units).
  float yy_pad = 0;
  float bannerH = 0;
  bool bannerOnDisplay = false;
  bool fnIsBannerOnDisplay() const { return bannerOnDisplay; }
};

class mediationIronSource : public mediation {
public:
  const char* objectName() const override { return "mediationIronSource"; }
  void onCreate() override { persistent = true; }
};
