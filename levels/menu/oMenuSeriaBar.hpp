#pragma once
// One row of the main menu: a series of levels in a frame with its title, its level tiles (three
// or five) and its play button, and an arrow pointing down to the next row.
#include "frame/core/game.hpp"

class oMenuSeriaBar : public GameObject {
public:
  const char* objectName() const override { return "oMenuSeriaBar"; }

  static constexpr int kSetUpAlarm = 0;

  int seria = 0;
  // +1: title and arrow on the right; -1: on the left, the arrow mirrored.
  int arrowSide = 1;
  bool showArrow = true;

  engine::SpriteId spFrame{};
  engine::SpriteId spArrow{};
  engine::SpriteId spTextFrame{};
  engine::SpriteId spText{};
  // The number of level records of the series (L), known at the set-up.
  int levelsNumber = 0;

  // The frame, arrow and title frame; the set-up comes a frame later.
  void onCreate() override;
  // The set-up: title text, level tiles and play button.
  void onAlarm(int index) override;
  void onDraw() override;

  // The frame's size, which is the bar's.
  float width() const;
  float height() const;

private:
  void setUp();
};

// The series rows of the menu, top to bottom: the winter series first while it is switched on,
// then the series 0 to 5.
void createSeriaBars(Game& game);
