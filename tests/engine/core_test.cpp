// Instances, alarms, rooms and the order of the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.hpp"

using testing_support::TestEngine;

namespace {

using Log = std::vector<std::string>;

// Logs every event it receives as "<tag>:<event>".
class Logger : public engine::Instance {
public:
  Logger(Log* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  const char* objectName() const override { return "Logger"; }
  void onCreate() override { put("create"); }
  void onDestroy() override { put("destroy"); }
  void onBeginStep() override { put("begin"); }
  void onAlarm(int i) override { put("alarm" + std::to_string(i)); }
  void onStep() override {
    put("step");
    if (stepHook) stepHook(*this);
  }
  void onEndStep() override { put("end"); }
  void onRoomStart() override { put("roomstart"); }
  void onRoomEnd() override { put("roomend"); }
  void onUserEvent(int n) override { put("user" + std::to_string(n)); }
  void onAsync(const nlohmann::json& m) override { put("async:" + m.value("id", std::string())); }
  void onDraw() override { put("draw"); }
  void onDrawGui() override { put("gui"); }
  ~Logger() override { put("freed"); }

  std::function<void(Logger&)> stepHook;

private:
  void put(const std::string& e) { log_->push_back(tag_ + ":" + e); }
  Log* log_;
  std::string tag_;
};

class Quiet : public engine::Instance {};
class QuietChild : public Quiet {};

// Two rooms: "a" holds logger A, "b" holds logger B.
struct TwoRooms {
  Log log;  // outlives the engine: loggers write to it when freed
  TestEngine t;
  engine::RoomId a, b;
  TwoRooms() {
    a = t->addRoom({"a", 575, 1024, [this](engine::Engine& e) { e.create<Logger>(0, 0, 0, &log, "A"); }});
    b = t->addRoom({"b", 575, 1024, [this](engine::Engine& e) { e.create<Logger>(0, 0, 0, &log, "B"); }});
  }
};

TEST(EngineFrame, PhaseOrderAcrossARoomChange) {
  TwoRooms r;
  r.t->start(r.a);
  auto& p = r.t->create<Logger>(0, 0, 5, &r.log, "P");
  p.persistent = true;
  r.t->postAsync({{"id", "ping"}});
  r.t->postAsync(nlohmann::json::array({1, 2}));  // not a map: ignored
  r.t->postAsync({{"id", 7}});                      // an id that is not text: ignored
  r.t->postAsync({{"type", "reward"}});              // no id: ignored
  r.t.step();
  EXPECT_EQ(r.log, (Log{"A:create", "A:roomstart", "P:create", "A:async:ping", "P:async:ping",
                        "A:begin", "P:begin", "A:step", "P:step", "A:end", "P:end",
                        // drawn larger depth first
                        "P:draw", "A:draw", "P:gui", "A:gui"}));
  r.log.clear();
  p.stepHook = [&](Logger&) { r.t->room_goto(r.b); };
  r.t.step();
  // The change applies after the end step: room end for all, the old room's instances vanish
  // without destroy events, the new room is built, room start for all; nothing is drawn.
  EXPECT_EQ(r.log, (Log{"A:begin", "P:begin", "A:step", "P:step", "A:end", "P:end", "A:roomend",
                        "P:roomend", "A:freed", "B:create", "P:roomstart", "B:roomstart"}));
  r.log.clear();
  p.stepHook = nullptr;
  r.t.step();
  EXPECT_EQ(r.log, (Log{"P:begin", "B:begin", "P:step", "B:step", "P:end", "B:end", "P:draw",
                        "B:draw", "P:gui", "B:gui"}));
  EXPECT_EQ(r.t->roomName(), "b");
}

TEST(EngineFrame, ChangeAskedWhileEnteringARoomLeavesItBeforeItsInstancesAct) {
  TwoRooms r;
  // Room "c" places logger C and sends the game on to "b" from its build.
  const engine::RoomId c = r.t->addRoom({"c", 575, 1024, [&r](engine::Engine& e) {
                                           e.create<Logger>(0, 0, 0, &r.log, "C");
                                           e.room_goto(r.b);
                                         }});
  r.t->start(r.a);
  auto& p = r.t->create<Logger>(0, 0, 5, &r.log, "P");
  p.persistent = true;
  r.log.clear();
  p.stepHook = [&](Logger&) { r.t->room_goto(c); };
  r.t.step();
  p.stepHook = nullptr;
  // "c" is entered and left within the change phase: its room start and end run, nothing of it
  // steps or draws, and "b" is the room of the next frame.
  EXPECT_EQ(r.log, (Log{"A:begin", "P:begin", "A:step", "P:step", "A:end", "P:end", "A:roomend",
                        "P:roomend", "A:freed", "C:create", "P:roomstart", "C:roomstart",
                        "P:roomend", "C:roomend", "C:freed", "B:create", "P:roomstart",
                        "B:roomstart"}));
  EXPECT_EQ(r.t->roomName(), "b");
  EXPECT_EQ(r.t->pendingRoom(), engine::kNoRoom);

  // Two rooms that keep sending each other on: each frame moves a bounded number of hops and the
  // frames go on.
  r.t->setRoomBuild("a", [&r](engine::Engine& e) { e.room_goto(r.b); });
  r.t->setRoomBuild("b", [&r](engine::Engine& e) { e.room_goto(r.a); });
  r.t->room_goto(r.a);
  r.t.step(3);
  EXPECT_NE(r.t->pendingRoom(), engine::kNoRoom);
}

TEST(EngineFrame, ChangeAskedWhileDrawingAppliesAtTheEndOfTheFrame) {
  struct Asker : engine::Instance {
    engine::RoomId target = engine::kNoRoom;
    void onDraw() override {
      if (target != engine::kNoRoom) engine().room_goto(target);
      target = engine::kNoRoom;
    }
  };
  TwoRooms r;
  r.t->start(r.a);
  auto& asker = r.t->create<Asker>(0, 0, 0);
  asker.target = r.b;
  r.t.step();
  EXPECT_EQ(r.t->roomName(), "b");
  EXPECT_EQ(r.t->pendingRoom(), engine::kNoRoom);
}

TEST(EngineAlarms, FireCancelAndRearm) {
  Log log;
  TestEngine t;
  t->addRoom({"r", 575, 1024, nullptr});
  t->start(0);
  auto& a = t->create<Logger>(0, 0, 0, &log, "A");
  a.alarm[0] = 3;
  a.alarm[1] = 2;
  a.alarm[11] = 1;
  int rearmed = 0;
  struct Rearm : engine::Instance {
    int* fired;
    explicit Rearm(int* f) : fired(f) {}
    void onAlarm(int i) override {
      ++*fired;
      if (*fired < 3) alarm[i] = 2;  // re-armed in its own event
    }
  };
  auto& r = t->create<Rearm>(0, 0, 0, &rearmed);
  r.alarm[4] = 1;
  log.clear();
  t.step();  // alarm 11 fires on the first alarm phase, alarm 1 counts to 1
  EXPECT_EQ(a.alarm[11], -1);
  EXPECT_EQ(a.alarm[1], 1);
  EXPECT_EQ(a.alarm[0], 2);
  a.alarm[1] = 0;  // cancels without firing
  t.step(5);
  Log alarms;
  for (auto& e : log)
    if (e.find(":alarm") != std::string::npos) alarms.push_back(e);
  EXPECT_EQ(alarms, (Log{"A:alarm11", "A:alarm0"}));
  EXPECT_EQ(a.alarm[1], 0);
  EXPECT_EQ(rearmed, 3);  // frames 1, 3, 5
  EXPECT_EQ(r.alarm[4], -1);
}

TEST(EngineInstances, DestroyDuringAWalkAndStaleHandles) {
  Log log;
  TestEngine t;
  t->addRoom({"r", 575, 1024, nullptr});
  t->start(0);
  auto& a = t->create<Logger>(0, 0, 0, &log, "A");
  auto& b = t->create<Logger>(0, 0, 0, &log, "B");
  auto& c = t->create<Logger>(0, 0, 0, &log, "C");
  const engine::InstanceId bId = b.id();
  a.stepHook = [&](Logger&) {
    b.destroy();
    b.destroy();  // a second destroy does nothing
    t->create<Logger>(0, 0, 0, &log, "N");  // created during the walk: not stepped this frame
  };
  log.clear();
  t.step();
  EXPECT_FALSE(t->exists(bId));
  Log steps;
  for (auto& e : log)
    if (e.ends_with(":step") || e.ends_with("destroy") || e.ends_with("freed")) steps.push_back(e);
  EXPECT_EQ(steps, (Log{"A:step", "B:destroy", "C:step", "B:freed"}));
  EXPECT_EQ(t->count<Logger>(), 3u);  // A, C, N
  // The slot of B is reused by a new instance, but B's id stays stale.
  auto& d = t->create<Logger>(0, 0, 0, &log, "D");
  EXPECT_NE(d.id(), bId);
  EXPECT_FALSE(t->exists(bId));
  EXPECT_EQ(t->find(bId), nullptr);
  EXPECT_TRUE(t->exists(c.id()));
  EXPECT_FALSE(t->exists(engine::noone));
}

TEST(EngineInstances, QueriesIncludeDescendantsInCreationOrder) {
  TestEngine t;
  t->addRoom({"r", 575, 1024, nullptr});
  t->start(0);
  auto& q1 = t->create<Quiet>(0, 0, 0);
  auto& c1 = t->create<QuietChild>(0, 0, 0);
  auto& q2 = t->create<Quiet>(0, 0, 0);
  EXPECT_EQ(t->count<Quiet>(), 3u);
  EXPECT_EQ(t->count<QuietChild>(), 1u);
  EXPECT_EQ(t->first<Quiet>(), &q1);
  EXPECT_EQ(t->nth<Quiet>(1), &c1);
  EXPECT_EQ(t->nth<Quiet>(2), &q2);
  EXPECT_EQ(t->nth<Quiet>(3), nullptr);
  std::vector<engine::Instance*> seen;
  t->forEach<Quiet>([&](Quiet& q) { seen.push_back(&q); });
  EXPECT_EQ(seen, (std::vector<engine::Instance*>{&q1, &c1, &q2}));
  EXPECT_TRUE(t->exists<QuietChild>());
}

TEST(EngineInstances, PersistenceAndDeactivation) {
  TwoRooms r;
  r.t->start(r.a);
  auto& p = r.t->create<Logger>(0, 0, 0, &r.log, "P");
  p.persistent = true;
  auto& q = r.t->create<Logger>(0, 0, 0, &r.log, "Q");
  r.t->deactivateAll();  // all but the persistent ones
  EXPECT_TRUE(r.t->exists(p.id()));
  EXPECT_FALSE(r.t->exists(q.id()));
  EXPECT_EQ(r.t->count<Logger>(), 1u);
  r.log.clear();
  r.t.step();
  for (auto& e : r.log) EXPECT_EQ(e.rfind("P:", 0), 0u) << e;  // Q gets no events, is not drawn
  r.t->activate(q.id());
  EXPECT_TRUE(r.t->exists(q.id()));
  r.t->deactivate(q.id());
  // A deactivated instance of the room vanishes with it; the persistent one goes on.
  const auto qId = q.id();
  r.t->room_goto(r.b);
  r.t.step();
  EXPECT_FALSE(r.t->exists(qId));
  r.t->activateAll();
  EXPECT_FALSE(r.t->exists(qId));
  EXPECT_TRUE(r.t->exists(p.id()));
  EXPECT_EQ(r.t->count<Logger>(), 2u);  // P and B
}

TEST(EngineRooms, RestartRebuildsTheRoomAndDepthChangesReorderDrawing) {
  TwoRooms r;
  r.t->start(r.a);
  r.t->room_restart();
  r.log.clear();
  r.t.step();
  EXPECT_NE(std::find(r.log.begin(), r.log.end(), "A:freed"), r.log.end());
  EXPECT_NE(std::find(r.log.begin(), r.log.end(), "A:create"), r.log.end());
  EXPECT_EQ(r.t->count<Logger>(), 1u);

  auto& x = r.t->create<Logger>(0, 0, 10, &r.log, "X");
  r.t.step();
  r.log.clear();
  x.setDepth(-10);  // now in front of A (depth 0)
  r.t.step();
  Log draws;
  for (auto& e : r.log)
    if (e.ends_with(":draw")) draws.push_back(e);
  EXPECT_EQ(draws, (Log{"A:draw", "X:draw"}));
}

TEST(EngineInput, TouchesMapThroughTheLetterboxedView) {
  TestEngine t;
  t->addRoom({"r", 575, 1024, nullptr});
  t->start(0);
  t->setWindowSize(1150, 1024);  // surface 575 x 1024 shown at scale 1, 287.5 px bars each side
  t->view() = {100, 50, 575, 1024};
  t.touchDown(200, 300);
  t.step();
  EXPECT_TRUE(t->input().touchPressed(0));
  EXPECT_NEAR(t->device_mouse_x(0), 200, 1e-3);
  EXPECT_NEAR(t->device_mouse_y(0), 300, 1e-3);
  EXPECT_NEAR(t->input().touch(0).x, 287.5f + 100, 1e-3);
  t.step();
  EXPECT_FALSE(t->input().touchPressed(0));
  t.touchUp();
  t.step();
  EXPECT_TRUE(t->input().touchReleased(0));
}

}  // namespace
