#include "gates/parental/obj_captcha.hpp"

#include <algorithm>
#include <vector>

#include "frame/analytics/send_event.hpp"
#include "frame/dialogs/obj_btn_close.hpp"
#include "frame/dialogs/obj_screen_locker.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "frame/utils/scRgbToBgr.hpp"
#include "gates/parental/obj_capBtn.hpp"
#include "levels/menu/oMenuController.hpp"

namespace {

// A Fisher-Yates shuffle: it walks down from the last item, swapping each with the one at an index
// drawn by irandom(i). Lists of fewer than two items stay as they are.
void shuffle(engine::Random& random, std::vector<int>& list) {
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(random.irandom(i))]);
}

bool allDistinct(std::vector<int> list) {
  std::sort(list.begin(), list.end());
  return std::adjacent_find(list.begin(), list.end()) == list.end();
}

}  // namespace

const char* captchaSource(Game& game) {
  return game.exists<oMenuController>() ? "shop" : "undefined";
}

void obj_captcha::onCreate() {
  Game& gm = game();
  // The window.
  sprite_index = loadSprite(gm, "sprites/captcha/frame.png", "spr_frame_captcha");
  image_xscale = image_yscale = kFrameScale;
  const engine::RoomDef& room = gm.roomDef(gm.room());
  x = room.width / 2.0f;
  y = room.height / 2.0f;
  setDepth(kDepth);
  track_back_key = true;
  otvet = -1;
  fnRightAnswer = nullptr;
  obj = engine::noone;
  ev = -1;

  // The question, the sum never above 10, and four distinct answers, the right one among
  // them. Sums lean towards 10, so each wrong answer is drawn the way the sum is (a question of
  // its own), and the four are drawn again together until they differ: then every one of the
  // four numbers is as likely to be the right one, and no way of choosing by the numbers (the
  // biggest, the one nearest 10, ...) passes more often than one gate in four.
  engine::Random& random = gm.random();
  const auto drawSum = [&random](int* first, int* second) {
    *first = random.irandomRange(0, 10);
    *second = random.irandomRange(0, 10 - *first);
    return *first + *second;
  };
  do {
    num3 = drawSum(&num1, &num2);
    answers = {num3};
    for (int k = 0; k < 3; ++k) {
      int a = 0, b = 0;
      answers.push_back(drawSum(&a, &b));
    }
  } while (!allDistinct(answers));
  task_string = std::to_string(num1) + " + " + std::to_string(num2) + " = ?";

  shuffle(random, answers);
  shuffle(random, answers);

  // The dimmer behind.
  auto& locker = gm.create<obj_screen_locker>(x, y, kDepth + 1);
  locker.obj = id();
  locker.ev = kCloseEvent;
  locker.setDepth(kDepth + 1);
  ist = locker.id();

  // The close cross at the drawn frame's top-right corner.
  float right = x, top = y;
  if (const engine::SpriteInfo* info = gm.sprites().info(sprite_index)) {
    right = x + (info->width - info->xorigin) * image_xscale;
    top = y - info->yorigin * image_yscale;
  }
  auto& cross = gm.create<obj_btn_close>(right - kCloseInsetX, top + kCloseInsetY, kDepth - 1);
  cross.obj = id();
  cross.ev = kCloseEvent;
  istt = cross.id();

  // The answers.
  for (std::size_t i = 0; i < answers.size(); ++i) {
    auto& b = gm.create<obj_capBtn>(kAnswerX0 + kAnswerStep * static_cast<float>(i), y + kAnswerDy,
                                    kDepth - 1);
    b.num = answers[i];
    b.ind = std::to_string(b.num);
  }
}

void obj_captcha::onUserEvent(int n) {
  Game& gm = game();
  if (n == kCloseEvent) {
    gm.forEach<obj_captcha>([](obj_captcha& c) { c.destroy(); });
    gm.forEach<obj_capBtn>([](obj_capBtn& b) { b.destroy(); });
    if (engine::Instance* i = gm.find(ist)) i->destroy();
    if (engine::Instance* i = gm.find(istt)) i->destroy();
  } else if (n == kRightAnswerEvent) {
    if (fnRightAnswer) {
      // The callback may open another gate or leave the room; keep it alive while it runs.
      const std::function<void()> callback = fnRightAnswer;
      callback();
    } else if (engine::Instance* target = gm.find(obj)) {
      // A target that no longer exists is passed over, and the gate still closes.
      target->event_user(ev);
    }
    event_user(kCloseEvent);
  } else if (n == kJudgeEvent) {
    // For 3 + 4 only otvet 7 is right. A wrong answer just closes the gate, and neither the
    // callback nor the target is told.
    const bool right = otvet == num3;
    send_event(gm, captchaSource(gm), "captcha", right, g().run_count);
    event_user(right ? kRightAnswerEvent : kCloseEvent);
  }
}

void obj_captcha::onDestroy() {
  Game& gm = game();
  sprite_delete_safe(gm, sprite_index);
  sprite_index = engine::kNoSprite;
  // After the closing event these may already be gone, so each is looked up by id and skipped when
  // not found.
  if (engine::Instance* i = gm.find(ist)) i->destroy();
  if (engine::Instance* i = gm.find(istt)) i->destroy();
  gm.forEach<obj_capBtn>([](obj_capBtn& b) { b.destroy(); });
}

void obj_captcha::onDraw() {
  // The frame goes first, so that the question lies on top of it.
  drawSelf();
  drawQuestion();
}

void obj_captcha::drawQuestion() {
  engine::Graphics& gfx = game().graphics();
  const engine::FontId font = g().font;
  if (!gfx.fontExists(font)) return;
  engine::TextLayout centred;
  centred.halign = engine::HAlign::Centre;
  centred.valign = engine::VAlign::Middle;
  // A long question ("10 + 0 = ?") is narrowed to stay inside the frame.
  int w = 0, h = 0;
  const engine::SpriteInfo* info = game().sprites().info(sprite_index);
  if (info && gfx.textSize(font, task_string, 0, &w, &h) && w > 0) {
    const float room = info->width * image_xscale - 2 * kQuestionMargin;
    // With room for 300 and a question 400 wide, the scale is 0.75 on both axes, which keeps the
    // letters' proportions.
    if (w > room) centred.xscale = centred.yscale = room / static_cast<float>(w);
  }
  const float tx = x, ty = y - kQuestionDy;
  // The pale frame would swallow white letters: a purple rim, the answers' colour, keeps them
  // readable.
  const engine::Colour rim = static_cast<engine::Colour>(scRgbToBgr(obj_capBtn::kLabelRgb));
  // Eight copies, 3 units off to the sides and corners, form the rim. The middle one is skipped
  // because the white text is drawn there afterwards.
  for (int dx = -3; dx <= 3; dx += 3)
    for (int dy = -3; dy <= 3; dy += 3)
      if (dx != 0 || dy != 0) gfx.drawText(font, tx + dx, ty + dy, task_string, rim, 1, centred);
  gfx.drawText(font, tx, ty, task_string, engine::c_white, 1, centred);
}
