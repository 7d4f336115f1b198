#pragma once
// The analytics extension: reports events by name, with or without an attribute text (a JSON
// text made by the game). The simulation keeps the events and appends each one as a JSON line
// to "analytics.log" in the save area.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files;
class Clock;

class Analytics {
public:
  virtual ~Analytics();
  virtual void reportEvent(std::string_view name) = 0;
  virtual void reportEvent(std::string_view name, std::string_view attributes) = 0;
};

struct AnalyticsEvent {
  std::string name;
  bool hasAttributes = false;
  std::string attributes;
  double time = 0;  // date-time number of the report
};

class SimulatedAnalytics : public Analytics {
public:
  static constexpr std::string_view kLogFile = "analytics.log";

  // files may be null: the events are then only kept in memory.
  SimulatedAnalytics(Files* files, const Clock* clock) : files_(files), clock_(clock) {}

  void reportEvent(std::string_view name) override;
  void reportEvent(std::string_view name, std::string_view attributes) override;

  const std::vector<AnalyticsEvent>& events() const { return events_; }
  // False once an append to the log failed: the log is not written for the rest of the run.
  bool logWritable() const { return logWritable_; }
  void clear() { events_.clear(); }

private:
  void add(AnalyticsEvent e);
  Files* files_;
  const Clock* clock_;
  std::vector<AnalyticsEvent> events_;
  bool logWritable_ = true;
};

}  // namespace engine
