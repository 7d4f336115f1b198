#pragma once
// A pulse worker: grows its target instances a little and shrinks them back a number of times,
// either one chosen instance with a pause between pulses, or the instances of an object in turn.
// It puts the rest scale back when it goes.
#include <vector>

#include "engine/core/object_type.hpp"
#include "frame/core/game.hpp"

class oInstancePulse : public GameObject {
public:
  const char* objectName() const override { return "oInstancePulse"; }

  static constexpr int kTypeInTurn = 1, kTypeOne = 2;

  engine::ObjectType target_object;
  int plse_type = kTypeOne;
  float start_scale = 1;
  float finish_scale = 1;
  float scale_per_step = 0.01f;
  int repeat_loop = 1;
  int target_object_index = 0;
  // One instance: the instance that had the number when the pulse was set up. When it is gone
  // the worker changes nothing more (no other instance takes its place).
  engine::InstanceId targetInstance = engine::noone;
  std::vector<int> object_index_array_alternatively;
  int array_ind = 0;
  int repeat_loop_alternatively = 1;

  // 0 waiting, 1 growing, 2 shrinking, 3 pausing between pulses, 4 idle after the last cycle.
  int phase = 0;
  int repeatLoopStart = 0;
  int repeatLoopAlternativelyStart = 0;

  void onCreate() override;
  void onAlarm(int index) override;
  void onStep() override;
  void onDestroy() override { restoreScales(); }
  void onRoomEnd() override { restoreScales(); }

private:
  engine::Instance* currentTarget() const;
  void pulseEnded();
  void restoreScales();
};

// Sets up a pulse (type 2: instance number `instanceNumber` of the object; type 1: the object's
// instances in the order `orderArray`, `cycles` times). nullptr when refused.
oInstancePulse* scInstancePulse(Game& game, engine::ObjectType object, int type, float factor,
                                float step, int loops, int instanceNumber,
                                std::vector<int> orderArray, int cycles);
oInstancePulse* scInstancePulseOne(Game& game, engine::ObjectType object, float factor, float step,
                                   int loops, int instanceNumber);
// orderArray of one entry: 1 = every instance ascending, anything else = descending.
oInstancePulse* scInstancePulseAlternatively(Game& game, engine::ObjectType object, float factor,
                                             float step, int loops, std::vector<int> orderArray,
                                             int cycles);
// Destroys the n-th existing worker.
void scInstancePulseStop(Game& game, int n);
void scInstancePulseStopInst(Game& game, engine::InstanceId worker);
