#pragma once
// The engine: instances, rooms, the asynchronous queue and the frame loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.hpp"
#include "engine/core/instance.hpp"
#include "engine/data/files.hpp"
#include "engine/gfx/graphics.hpp"
#include "engine/input/input.hpp"
#include "engine/input/typing.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/platform/app_extensions.hpp"
#include "engine/platform/clipboard.hpp"
#include "engine/platform/clock.hpp"
#include "engine/platform/console.hpp"
#include "engine/platform/message_box.hpp"
#include "engine/platform/power.hpp"
#include "engine/platform/profile.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/window_sizer.hpp"

namespace engine {

using RoomId = int;
constexpr RoomId kNoRoom = -1;

struct RoomDef {
  std::string name;
  // The room's size in room units.
  int width = 0;
  int height = 0;
  // Places the room's instances and runs its creation code (create events run as they are made).
  std::function<void(Engine&)> build;
};

// The camera: the part of the room shown on the application surface, in room units. The engine
// starts with one room unit per surface pixel.
struct View {
  float x = 0, y = 0, w = 0, h = 0;
};

// What the engine runs on. The app (or a test harness) picks the backends; the engine itself
// links no platform library.
struct EngineServices {
  // Required: the null renderer (engine/gfx/renderer.hpp) where nothing is to be seen.
  std::unique_ptr<Renderer> renderer;
  // Default: none, no font opens and texts draw nothing.
  std::unique_ptr<FontEngine> fonts;
  // Default: the null backend (its clock advances with the frames).
  std::unique_ptr<Audio> audio;
  std::unique_ptr<InputSource> input;
  std::unique_ptr<Files> files;
  std::unique_ptr<Clock> clock;
  PlatformProfile profile;
  // Default: nothing to keep awake.
  std::unique_ptr<Power> power;
  // Default: a clipboard of the engine's own.
  std::unique_ptr<Clipboard> clipboard;
  // Default: a virtual window, whose size requests are always granted.
  std::unique_ptr<WindowSizer> window;
  // Extensions; each defaults to its simulation, the message box to the null one (console
  // lines only).
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<MessageBoxService> messageBox;
  std::unique_ptr<RemoteConfig> remoteConfig;
  std::unique_ptr<UpdatePrompt> updatePrompt;
  std::unique_ptr<AppLifecycle> lifecycle;
};

constexpr int kRoomSpeed = 60;

class Engine {
public:
  // Throws std::invalid_argument without a renderer.
  explicit Engine(EngineServices services);
  virtual ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- services ---------------------------------------------------------------------------------
  Graphics& graphics() { return *graphics_; }
  SpriteStore& sprites() { return graphics_->sprites(); }
  Renderer& renderer() { return graphics_->renderer(); }
  Files& files() { return *files_; }
  Audio& audio() { return *audio_; }
  Clock& clock() { return *clock_; }
  Power& power() { return *power_; }
  Random& random() { return random_; }
  Console& console() { return console_; }
  PlatformProfile& profile() { return profile_; }
  const InputState& input() const { return input_; }
  InputSource& inputSource() { return *inputSource_; }
  Analytics& analytics() { return *analytics_; }
  MessageBoxService& messageBox() { return *messageBox_; }
  RemoteConfig& remoteConfig() { return *remoteConfig_; }
  UpdatePrompt& updatePrompt() { return *updatePrompt_; }
  AppLifecycle& lifecycle() { return *lifecycle_; }
  Clipboard& clipboard() { return *clipboard_; }
  WindowSizer& windowSizer() { return *windowSizer_; }

  // --- instances --------------------------------------------------------------------------------
  // Creates an instance at (x, y) with a depth; its create event runs before this returns.
  template <class T, class... Args>
  T& create(float x, float y, int depth, Args&&... args) {
    static_assert(std::is_base_of_v<Instance, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    adopt(std::move(owned), x, y, depth);
    ref.onCreate();
    return ref;
  }

  bool exists(InstanceId id) const { return find(id) != nullptr; }
  // The live, active instance behind an id, or nullptr.
  Instance* find(InstanceId id) const;
  template <class T>
  T* get(InstanceId id) const {
    return dynamic_cast<T*>(find(id));
  }
  // Whether any active instance of T (or a descendant) exists.
  template <class T>
  bool exists() const {
    return first<T>() != nullptr;
  }
  template <class T>
  T* first() const {
    for (Instance* i : order_)
      if (usable(i))
        if (auto* t = dynamic_cast<T*>(i)) return t;
    return nullptr;
  }
  // The n-th active instance of T in creation order (0-based), or nullptr.
  template <class T>
  T* nth(std::size_t n) const {
    for (Instance* i : order_)
      if (usable(i))
        if (auto* t = dynamic_cast<T*>(i))
          if (n-- == 0) return t;
    return nullptr;
  }
  template <class T>
  std::size_t count() const {
    std::size_t c = 0;
    for (Instance* i : order_)
      if (usable(i) && dynamic_cast<T*>(i)) ++c;
    return c;
  }
  // Calls fn for each active instance of T in creation order. Instances created meanwhile are not
  // visited; instances destroyed or deactivated meanwhile are skipped.
  template <class T, class Fn>
  void forEach(Fn&& fn) {
    for (std::size_t k = 0, n = order_.size(); k < n; ++k) {
      Instance* i = order_[k];
      if (usable(i))
        if (auto* t = dynamic_cast<T*>(i)) fn(*t);
    }
  }
  std::size_t instanceCount() const;

  // Deactivates every instance but the persistent ones (and, when given, `except`).
  void deactivateAll(bool keepPersistent = true, InstanceId except = noone);
  void activateAll();
  void deactivate(InstanceId id);
  void activate(InstanceId id);

  // --- rooms ------------------------------------------------------------------------------------
  RoomId addRoom(RoomDef def);
  RoomId findRoom(std::string_view name) const;
  const RoomDef& roomDef(RoomId id) const { return rooms_.at(static_cast<std::size_t>(id)); }
  // Sets what a registered room builds when entered (false when there is no such room).
  bool setRoomBuild(std::string_view name, std::function<void(Engine&)> build);
  std::size_t roomCount() const { return rooms_.size(); }
  RoomId room() const { return room_; }
  const std::string& roomName() const;
  // The room asked for by the last room_goto/room_restart not yet applied; kNoRoom when none.
  RoomId pendingRoom() const { return pendingRoom_; }
  void room_goto(RoomId id);
  void room_restart();
  // Enters the first room at once (start of the game).
  void start(RoomId first);

  View& view() { return view_; }
  // The window's size in pixels; until set, the renderer's output (or surface) size.
  void setWindowSize(int w, int h) { windowW_ = w; windowH_ = h; }
  // Asks the platform for a window of w x h pixels; when it grants the request the engine takes
  // that size at once (a real window reports its own size again as it changes). False, and
  // nothing changes, for a size below 1 or a refusal.
  bool requestWindowSize(int w, int h);
  int windowWidth() const { return windowW_; }
  int windowHeight() const { return windowH_; }
  // Maps a window pixel into room coordinates through the letter-boxed surface and the view.
  void windowToRoom(float wx, float wy, float* rx, float* ry) const;
  // Where the application surface lands in the window (letter-boxed), in window pixels of the
  // renderer's output (the engine's window size when the renderer has none).
  RectF surfaceRectInWindow() const;
  void roomToWindow(float rx, float ry, float* wx, float* wy) const;
  // Touch device positions in room coordinates.
  float device_mouse_x(int device) const;
  float device_mouse_y(int device) const;

  // --- the keyboard's text ----------------------------------------------------------------------
  // One instance at a time holds the keyboard (a text field that is typed into): while it does,
  // the platform's text input is on and each frame's typed text goes into the typing buffer, in
  // the input phase. Taking it from another holder moves it; releasing it by an instance that
  // does not hold it does nothing; a holder that stops existing loses it at the next frame.
  void takeKeyboard(InstanceId holder);
  void releaseKeyboard(InstanceId holder);
  bool keyboardTaken() const { return keyboardHolder_.valid() && exists(keyboardHolder_); }
  InstanceId keyboardHolder() const { return keyboardTaken() ? keyboardHolder_ : noone; }
  TypingBuffer& typing() { return typing_; }

  // --- asynchronous events ----------------------------------------------------------------------
  // Queues a report for the next frame's asynchronous phase (ignored unless an object with "id").
  void postAsync(nlohmann::json map);

  // --- the frame --------------------------------------------------------------------------------
  void runFrame();
  std::uint64_t frameCount() const { return frame_; }
  bool quitRequested() const { return quit_; }
  void requestQuit() { quit_ = true; }

  // Where the frame's draw events run: true while drawing (room changes then wait for the end).
  bool drawing() const { return drawing_; }
  // Whether the application surface exists: some frame has been drawn into it.
  bool surfaceExists() const { return framesDrawn_ > 0; }

  // A hook run for each room entered, before its instances are built (logging, view set-up).
  std::function<void(RoomId)> onRoomEnter;
  // A hook run at the very beginning of every frame, before the asynchronous phase (platform
  // extensions that report through postAsync).
  std::function<void()> onFrameBegin;

protected:
  // Frees every instance now, without destroy events. A derived context calls it first in its
  // destructor, so instance destructors still see the context's members.
  void freeAllInstances();

private:
  friend class Instance;
  void adopt(std::unique_ptr<Instance> inst, float x, float y, int depth);
  static bool usable(const Instance* i) { return i->alive_ && i->active_; }
  void reclaim();
  // Applies the room change asked for, and the changes asked for while entering the new room.
  void applyRoomChange();
  void enterPendingRoom();
  static constexpr int kMaxRoomHops = 8;
  void drawPhase();
  void advanceAnimation(Instance& inst);
  void deliverSecondButton();

  struct Slot {
    std::unique_ptr<Instance> inst;
    std::uint32_t generation = 1;
  };

  std::unique_ptr<Graphics> graphics_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<InputSource> inputSource_;
  std::unique_ptr<Files> files_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Power> power_;
  PlatformProfile profile_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<MessageBoxService> messageBox_;
  std::unique_ptr<RemoteConfig> remoteConfig_;
  std::unique_ptr<UpdatePrompt> updatePrompt_;
  std::unique_ptr<AppLifecycle> lifecycle_;
  std::unique_ptr<Clipboard> clipboard_;
  std::unique_ptr<WindowSizer> windowSizer_;
  Random random_;
  Console console_;
  InputState input_;
  InstanceId keyboardHolder_ = noone;
  TypingBuffer typing_;

  std::vector<Slot> slots_;             // index 0 unused
  std::vector<std::uint32_t> freeSlots_;
  std::vector<Instance*> order_;        // creation order, may hold dead ones until reclaimed
  std::uint64_t nextOrder_ = 1;
  bool needReclaim_ = false;

  std::vector<RoomDef> rooms_;
  RoomId room_ = kNoRoom;
  RoomId pendingRoom_ = kNoRoom;
  bool pendingRestart_ = false;

  View view_;
  int windowW_ = 0, windowH_ = 0;

  std::vector<nlohmann::json> asyncQueue_;
  std::vector<Instance*> drawList_;
  std::uint64_t frame_ = 0;
  std::uint64_t framesDrawn_ = 0;
  bool quit_ = false;
  bool drawing_ = false;
  bool roomChangedThisFrame_ = false;
};

}  // namespace engine
