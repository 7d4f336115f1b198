#include "engine/core/engine.hpp"

#include "engine/platform/memory.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

std::unique_ptr<Renderer> required(std::unique_ptr<Renderer> renderer) {
  if (!renderer) throw std::invalid_argument("the engine needs a renderer");
  return renderer;
}

}  // namespace

Engine::Engine(EngineServices services)
    : graphics_(std::make_unique<Graphics>(required(std::move(services.renderer)),
                                           std::move(services.fonts))),
      audio_(services.audio ? std::move(services.audio) : makeNullAudio()),
      inputSource_(services.input ? std::move(services.input) : std::make_unique<ScriptedInput>()),
      files_(std::move(services.files)),
      clock_(services.clock ? std::move(services.clock) : std::make_unique<SystemClock>()),
      power_(services.power ? std::move(services.power) : std::make_unique<NullPower>()),
      profile_(std::move(services.profile)),
      analytics_(std::move(services.analytics)),
      messageBox_(std::move(services.messageBox)),
      remoteConfig_(std::move(services.remoteConfig)),
      updatePrompt_(std::move(services.updatePrompt)),
      lifecycle_(std::move(services.lifecycle)),
      clipboard_(services.clipboard ? std::move(services.clipboard)
                                    : std::make_unique<MemoryClipboard>()),
      windowSizer_(services.window ? std::move(services.window) : std::make_unique<VirtualWindow>()),
      random_(profile_.seed) {
  keepHeapSmall();
  slots_.emplace_back();  // index 0 is "none"
  if (!analytics_) analytics_ = std::make_unique<SimulatedAnalytics>(files_.get(), clock_.get());
  if (!messageBox_) messageBox_ = std::make_unique<NullMessageBox>();
  messageBox_->connect(console_);
  Renderer& r = graphics_->renderer();
  view_ = {0, 0, static_cast<float>(r.surfaceWidth()), static_cast<float>(r.surfaceHeight())};
  if (!r.outputSize(&windowW_, &windowH_)) {
    windowW_ = r.surfaceWidth();
    windowH_ = r.surfaceHeight();
  }
  if (!remoteConfig_) remoteConfig_ = std::make_unique<SimulatedRemoteConfig>();
  if (!updatePrompt_) updatePrompt_ = std::make_unique<SimulatedUpdatePrompt>();
  if (!lifecycle_) lifecycle_ = std::make_unique<SimulatedAppLifecycle>();
  const AsyncPost post = [this](nlohmann::json map) { postAsync(std::move(map)); };
  remoteConfig_->connect(post);
  updatePrompt_->connect(post);
  lifecycle_->connect(post);
}

Engine::~Engine() {
  // Instances go first: their destructors may free sprites and sounds of the services.
  freeAllInstances();
}

void Engine::freeAllInstances() {
  order_.clear();
  // Move each out first: a destructor may still query the engine.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    std::unique_ptr<Instance> dead = std::move(slots_[i].inst);
    dead.reset();
  }
  slots_.clear();
  slots_.emplace_back();
  freeSlots_.clear();
}

void Engine::adopt(std::unique_ptr<Instance> inst, float x, float y, int depth) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  inst->engine_ = this;
  inst->id_ = InstanceId{index, slot.generation};
  inst->x = inst->xstart = inst->xprevious = x;
  inst->y = inst->ystart = inst->yprevious = y;
  inst->depth_ = depth;
  inst->order_ = nextOrder_++;
  order_.push_back(inst.get());
  slot.inst = std::move(inst);
}

Instance* Engine::find(InstanceId id) const {
  if (id.index == 0 || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  if (slot.generation != id.generation || !slot.inst) return nullptr;
  Instance* i = slot.inst.get();
  return usable(i) ? i : nullptr;
}

std::size_t Engine::instanceCount() const {
  std::size_t c = 0;
  for (Instance* i : order_)
    if (usable(i)) ++c;
  return c;
}

void Instance::destroy() {
  if (!alive_) return;
  alive_ = false;
  engine_->needReclaim_ = true;
  onDestroy();
}

void Engine::reclaim() {
  if (!needReclaim_) return;
  needReclaim_ = false;
  std::erase_if(order_, [](Instance* i) { return !i->alive_; });
  for (std::uint32_t index = 1; index < slots_.size(); ++index) {
    Slot& slot = slots_[index];
    if (slot.inst && !slot.inst->alive_) {
      // Move out first: a destructor may create or query instances.
      std::unique_ptr<Instance> dead = std::move(slot.inst);
      ++slot.generation;
      freeSlots_.push_back(index);
      dead.reset();
    }
  }
}

void Engine::deactivateAll(bool keepPersistent, InstanceId except) {
  for (Instance* i : order_) {
    if (!i->alive_) continue;
    if (keepPersistent && i->persistent) continue;
    if (i->id_ == except) continue;
    i->active_ = false;
  }
}

void Engine::activateAll() {
  for (Instance* i : order_) i->active_ = true;
}

void Engine::deactivate(InstanceId id) {
  if (Instance* i = find(id)) i->active_ = false;
}

void Engine::activate(InstanceId id) {
  if (id.index == 0 || id.index >= slots_.size()) return;
  Slot& slot = slots_[id.index];
  if (slot.generation == id.generation && slot.inst && slot.inst->alive_) slot.inst->active_ = true;
}

// --- rooms ------------------------------------------------------------------------------------

RoomId Engine::addRoom(RoomDef def) {
  rooms_.push_back(std::move(def));
  return static_cast<RoomId>(rooms_.size() - 1);
}

RoomId Engine::findRoom(std::string_view name) const {
  for (std::size_t i = 0; i < rooms_.size(); ++i)
    if (rooms_[i].name == name) return static_cast<RoomId>(i);
  return kNoRoom;
}

bool Engine::setRoomBuild(std::string_view name, std::function<void(Engine&)> build) {
  const RoomId id = findRoom(name);
  if (id == kNoRoom) return false;
  rooms_[static_cast<std::size_t>(id)].build = std::move(build);
  return true;
}

const std::string& Engine::roomName() const {
  static const std::string none = "<none>";
  return room_ == kNoRoom ? none : rooms_.at(static_cast<std::size_t>(room_)).name;
}

void Engine::room_goto(RoomId id) {
  if (id < 0 || static_cast<std::size_t>(id) >= rooms_.size()) return;
  pendingRoom_ = id;
  pendingRestart_ = false;
}

void Engine::room_restart() {
  if (room_ == kNoRoom) return;
  pendingRoom_ = room_;
  pendingRestart_ = true;
}

void Engine::start(RoomId first) {
  pendingRoom_ = first;
  applyRoomChange();
}

void Engine::applyRoomChange() {
  // A change asked for while a room is being entered (by its build or a room start event) leaves
  // that room at once, before any of its instances steps. A chain longer than kMaxRoomHops (rooms
  // that keep sending each other on) goes on in the next frame's change phase.
  for (int hop = 0; hop < kMaxRoomHops && pendingRoom_ != kNoRoom; ++hop) enterPendingRoom();
}

void Engine::enterPendingRoom() {
  const RoomId target = pendingRoom_;
  pendingRoom_ = kNoRoom;
  pendingRestart_ = false;
  roomChangedThisFrame_ = true;

  if (room_ != kNoRoom) {
    for (std::size_t k = 0, n = order_.size(); k < n; ++k) {
      Instance* i = order_[k];
      if (usable(i)) i->onRoomEnd();
    }
    // Non-persistent instances vanish with the room, without destroy events.
    for (Instance* i : order_) {
      if (i->alive_ && !i->persistent) {
        i->alive_ = false;
        needReclaim_ = true;
      }
    }
    reclaim();
  }

  room_ = target;
  // Pictures kept across rooms (backgrounds, buttons) give back their textures soon unless the
  // new room draws them too.
  if (graphics_) graphics_->sprites().screenChanged();
  if (onRoomEnter) onRoomEnter(target);
  const RoomDef& def = rooms_.at(static_cast<std::size_t>(target));
  if (def.build) def.build(*this);
  for (std::size_t k = 0, n = order_.size(); k < n; ++k) {
    Instance* i = order_[k];
    if (usable(i)) i->onRoomStart();
  }
  reclaim();
}

// --- view and input ---------------------------------------------------------------------------

bool Engine::requestWindowSize(int w, int h) {
  if (w < 1 || h < 1 || !windowSizer_->requestSize(w, h)) return false;
  windowW_ = w;
  windowH_ = h;
  return true;
}

void Engine::takeKeyboard(InstanceId holder) {
  if (!exists(holder)) return;
  const bool wasOn = keyboardTaken();
  keyboardHolder_ = holder;
  if (!wasOn) inputSource_->setTextInput(true);
}

void Engine::releaseKeyboard(InstanceId holder) {
  if (!keyboardHolder_.valid() || keyboardHolder_ != holder) return;
  keyboardHolder_ = noone;
  inputSource_->setTextInput(false);
}

void Engine::deliverSecondButton() {
  const bool pressed = input_.secondPressed(), released = input_.secondReleased();
  if (!pressed && !released) return;
  float rx, ry;
  windowToRoom(input_.secondButton().x, input_.secondButton().y, &rx, &ry);
  Instance* best = nullptr;
  for (Instance* i : order_) {
    if (!usable(i) || !i->visible || !i->takesSecondButton()) continue;
    float l, t, r, b;
    if (!i->bbox(&l, &t, &r, &b) || rx < l || rx >= r || ry < t || ry >= b) continue;
    if (!best || i->depth_ < best->depth_) best = i;
  }
  if (!best) return;
  if (pressed) best->onSecondPress();
  else best->onSecondRelease();
}

namespace {
struct Letterbox {
  float ox, oy, scale;
};
Letterbox letterbox(float sw, float sh, float ww, float wh) {
  if (sw <= 0 || sh <= 0) return {0, 0, 1};
  float s = std::min(ww / sw, wh / sh);
  return {(ww - sw * s) / 2, (wh - sh * s) / 2, s};
}
}  // namespace

void Engine::windowToRoom(float wx, float wy, float* rx, float* ry) const {
  Renderer& r = graphics_->renderer();
  const float sw = static_cast<float>(r.surfaceWidth());
  const float sh = static_cast<float>(r.surfaceHeight());
  Letterbox lb = letterbox(sw, sh, static_cast<float>(windowW_), static_cast<float>(windowH_));
  const float sx = (wx - lb.ox) / lb.scale;
  const float sy = (wy - lb.oy) / lb.scale;
  *rx = view_.x + sx * (sw > 0 ? view_.w / sw : 1);
  *ry = view_.y + sy * (sh > 0 ? view_.h / sh : 1);
}

RectF Engine::surfaceRectInWindow() const {
  Renderer& r = graphics_->renderer();
  const float sw = static_cast<float>(r.surfaceWidth());
  const float sh = static_cast<float>(r.surfaceHeight());
  int ow = windowW_, oh = windowH_;
  r.outputSize(&ow, &oh);
  Letterbox lb = letterbox(sw, sh, static_cast<float>(ow), static_cast<float>(oh));
  return {lb.ox, lb.oy, sw * lb.scale, sh * lb.scale};
}

void Engine::roomToWindow(float rx, float ry, float* wx, float* wy) const {
  Renderer& r = graphics_->renderer();
  const float sw = static_cast<float>(r.surfaceWidth());
  const float sh = static_cast<float>(r.surfaceHeight());
  Letterbox lb = letterbox(sw, sh, static_cast<float>(windowW_), static_cast<float>(windowH_));
  const float sx = (rx - view_.x) * (view_.w > 0 ? sw / view_.w : 1);
  const float sy = (ry - view_.y) * (view_.h > 0 ? sh / view_.h : 1);
  *wx = lb.ox + sx * lb.scale;
  *wy = lb.oy + sy * lb.scale;
}

float Engine::device_mouse_x(int device) const {
  float rx, ry;
  const TouchPoint& t = input_.touch(device);
  windowToRoom(t.x, t.y, &rx, &ry);
  return rx;
}

float Engine::device_mouse_y(int device) const {
  float rx, ry;
  const TouchPoint& t = input_.touch(device);
  windowToRoom(t.x, t.y, &rx, &ry);
  return ry;
}

void Engine::postAsync(nlohmann::json map) { asyncQueue_.push_back(std::move(map)); }

// --- the frame --------------------------------------------------------------------------------

void Engine::advanceAnimation(Instance& inst) {
  const SpriteInfo* info = graphics_->sprites().info(inst.sprite_index);
  if (!info || info->frames <= 0) return;
  inst.image_index += inst.image_speed * info->speed;
  const float frames = static_cast<float>(info->frames);
  if (inst.image_index >= frames) {
    inst.image_index -= frames * std::floor(inst.image_index / frames);
    inst.onAnimationEnd();
  } else if (inst.image_index < 0) {
    inst.image_index += frames * std::ceil(-inst.image_index / frames);
    inst.onAnimationEnd();
  }
}

void Engine::runFrame() {
  ++frame_;
  roomChangedThisFrame_ = false;
  reclaim();
  if (onFrameBegin) onFrameBegin();

  // Asynchronous reports queued since the last frame.
  if (!asyncQueue_.empty()) {
    std::vector<nlohmann::json> queue;
    queue.swap(asyncQueue_);
    for (const nlohmann::json& map : queue) {
      // Only maps with a text "id" are reports; anything else is ignored.
      if (!map.is_object() || !map.contains("id") || !map["id"].is_string()) continue;
      for (std::size_t k = 0, n = order_.size(); k < n; ++k) {
        Instance* i = order_[k];
        if (usable(i)) i->onAsync(map);
      }
    }
    reclaim();
  }

  // Input: sampled here; only the touch dispatcher reads the touches and keys. The keyboard's
  // typed text goes into the typing buffer while someone holds the keyboard, and the mouse's
  // second button goes straight to the instance under the pointer.
  {
    if (keyboardHolder_.valid() && !exists(keyboardHolder_)) releaseKeyboard(keyboardHolder_);
    RawInput raw;
    inputSource_->sample(raw);
    input_.advance(raw);
    if (raw.quit) quit_ = true;
    if (keyboardTaken()) typing_.apply(input_.typed());
    deliverSecondButton();
    reclaim();
  }

  // Begin step, alarms, step, end step; animation after the step.
  auto each = [this](auto&& fn) {
    for (std::size_t k = 0, n = order_.size(); k < n; ++k) {
      Instance* i = order_[k];
      if (usable(i)) fn(*i);
    }
    reclaim();
  };
  each([](Instance& i) {
    i.xprevious = i.x;
    i.yprevious = i.y;
    i.onBeginStep();
  });
  each([this](Instance& i) {
    // Count every timer down first, then fire the ones that ran out: a timer that an earlier
    // timer's event sets in this phase starts counting in the next phase (n = the n-th following
    // phase), and one that it re-armed or cancelled does not fire now.
    std::array<bool, kAlarmCount> due{};
    for (int a = 0; a < kAlarmCount; ++a)
      if (i.alarm[a] > 0 && --i.alarm[a] == 0) {
        i.alarm[a] = -1;
        due[a] = true;
      }
    for (int a = 0; a < kAlarmCount; ++a) {
      if (!usable(&i)) break;
      if (due[a] && i.alarm[a] == -1) i.onAlarm(a);
    }
  });
  each([](Instance& i) { i.onStep(); });
  each([this](Instance& i) { advanceAnimation(i); });
  each([](Instance& i) { i.onEndStep(); });

  // A room change asked for so far.
  applyRoomChange();

  // Draw (skipped in the frame the room changed: the window keeps the last frame).
  if (!roomChangedThisFrame_) {
    drawPhase();
    // A change asked for while drawing applies at the end of this frame.
    applyRoomChange();
  }

  // The audio clock of the null backend moves with the frames.
  audio_->advanceFrame();
  // Pictures not used for a while give back their pixels and textures, and then, and once a
  // second, the heap hands what is free back to the system (next to nothing to do when nothing
  // was freed).
  const bool gaveBack = graphics_->sprites().endFrame(frame_);
  if (gaveBack || frame_ % kRoomSpeed == 0) returnFreeMemory();
}

void Engine::drawPhase() {
  drawing_ = true;
  drawList_.clear();
  for (Instance* i : order_)
    if (usable(i) && i->visible) drawList_.push_back(i);
  std::stable_sort(drawList_.begin(), drawList_.end(),
                   [](const Instance* a, const Instance* b) { return a->depth_ > b->depth_; });
  Renderer& r = graphics_->renderer();
  // Room coordinates reach the surface through the view.
  r.setSurfaceView(view_.x, view_.y, view_.w > 0 ? r.surfaceWidth() / view_.w : 1,
                   view_.h > 0 ? r.surfaceHeight() / view_.h : 1);
  r.setTarget(kNoTexture);
  r.clear(c_black, 1);
  auto each = [this](auto&& fn) {
    for (Instance* i : drawList_)
      if (usable(i) && i->visible) fn(*i);
  };
  each([](Instance& i) { i.onDrawBegin(); });
  each([](Instance& i) { i.onDraw(); });
  each([](Instance& i) { i.onDrawEnd(); });
  // The GUI layer goes into the surface too, so it reaches the window with the room.
  each([](Instance& i) { i.onDrawGui(); });
  ++framesDrawn_;
  // The surface goes onto the window unless its automatic drawing is off (the flag as it stands
  // now: post-draw may switch it for the next frame); post-draw then draws on the window.
  graphics_->beginWindowDraw();
  each([](Instance& i) { i.onPostDraw(); });
  graphics_->endFrame();
  drawing_ = false;
  reclaim();
}

void Instance::drawSelf() {
  if (!sprite_index.valid()) return;
  engine_->graphics().drawSprite(sprite_index, image_index, x, y, image_xscale, image_yscale,
                                 image_angle, image_blend, image_alpha);
}

bool Instance::bbox(float* left, float* top, float* right, float* bottom) const {
  const SpriteId spr = mask_index.valid() ? mask_index : sprite_index;
  const SpriteInfo* info = engine_->graphics().sprites().info(spr);
  if (!info) return false;
  float l = (info->bboxLeft - info->xorigin) * image_xscale + x;
  float r = (info->bboxRight + 1 - info->xorigin) * image_xscale + x;
  float t = (info->bboxTop - info->yorigin) * image_yscale + y;
  float b = (info->bboxBottom + 1 - info->yorigin) * image_yscale + y;
  *left = std::min(l, r);
  *right = std::max(l, r);
  *top = std::min(t, b);
  *bottom = std::max(t, b);
  return true;
}

}  // namespace engine
