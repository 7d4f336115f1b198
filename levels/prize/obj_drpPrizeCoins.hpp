#pragma once
// The coin counter on the prize photo: a big coin with the number of coins paid so far. Every
// prize screen pays 10 coins plus 2 per super like; the screen saves them all in the coin file
// when it opens, and the counter shows them coming in: from 15 frames after `init`, every 2
// frames, 2 more coins fly from it to the coin panel and the number counts up. Coins it never
// sent (it was removed first) reach the balance when it goes.
#include "frame/core/game.hpp"

class obj_drpPrizeCoins : public GameObject {
public:
  const char* objectName() const override { return "obj_drpPrizeCoins"; }

  static constexpr int kFirstStepFrames = 15;
  static constexpr int kStepFrames = 2;

  // Coins to pay (10 + 2 x super likes; 0 before init), and paid so far (the number shown).
  int coinsAmount = 0;
  int coins_amount_draw = 0;
  // The counter's scale is startScale times the photo's.
  float startScale = 0.7f;

  // Fixes the payout for the super likes; the first step follows 15 frames later.
  void init(int superLikes);
  bool paying() const { return coins_amount_draw < coinsAmount; }

  void onCreate() override;
  void onAlarm(int index) override;
  void onDestroy() override;
  void onDraw() override;
};
