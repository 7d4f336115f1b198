#pragma once
// The parental gate: a modal addition question with four answers. Only the right one runs what
// the opener asked for; every other ending just closes the gate. The frame itself takes presses,
// so a tap on it between the answers neither closes nor answers.
#include <functional>
#include <string>

#include "frame/touch/mtObj.hpp"

class obj_captcha : public mtObj {
public:
  const char* objectName() const override { return "obj_captcha"; }

  static constexpr int kDepth = -1100;
  static constexpr float kFrameScale = 0.8f;
  static constexpr int kCloseEvent = 1;
  static constexpr int kRightAnswerEvent = 2;
  static constexpr int kJudgeEvent = 3;
  // Where the close cross stands, in from the drawn frame's top-right corner.
  static constexpr float kCloseInsetX = 27, kCloseInsetY = 35;
  // The answer row: x = kAnswerX0 + kAnswerStep * i, y = the gate's y + kAnswerDy.
  static constexpr float kAnswerX0 = 103, kAnswerStep = 123.4f, kAnswerDy = 60;
  // The question stands this far above the gate's centre.
  static constexpr float kQuestionDy = 60;
  // The question keeps this far from the drawn frame's sides.
  static constexpr float kQuestionMargin = 50;

  // Run on the right answer when no callback is given: user event `ev` of `obj`.
  engine::InstanceId obj = engine::noone;
  int ev = -1;
  // Run on the right answer instead of obj / ev when set.
  std::function<void()> fnRightAnswer;
  int num1 = 0, num2 = 0, num3 = 0;
  std::string task_string;
  // The number the last answer handed in; -1 until then.
  int otvet = -1;
  engine::InstanceId ist = engine::noone;   // the screen locker
  engine::InstanceId istt = engine::noone;  // the close cross
  // The four answers in the order they stand, left to right.
  std::vector<int> answers;

  void onCreate() override;
  void onDestroy() override;
  void onUserEvent(int n) override;
  void onBackKey() override { event_user(kCloseEvent); }
  void onDraw() override;

private:
  void drawQuestion();
};

// The analytics source of the gate's events: "shop" on the main menu, "undefined" elsewhere.
const char* captchaSource(Game& game);
