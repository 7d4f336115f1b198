/*
 * Keeps reported events in memory and, when given a Files object, also appends them to a log. Both
 * reportEvent() forms build an event and hand it to add(), which stamps the time and tries the log
 * before storing the event.
 */
#include "engine/platform/analytics.hpp"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/data/files.hpp"
#include "engine/platform/clock.hpp"

namespace engine {

Analytics::~Analytics() = default;

void SimulatedAnalytics::reportEvent(std::string_view name) {
  AnalyticsEvent e;
  e.name = std::string(name);
  add(std::move(e));
}

void SimulatedAnalytics::reportEvent(std::string_view name, std::string_view attributes) {
  AnalyticsEvent e;
  e.name = std::string(name);
  // Keeps an empty attribute text distinct from no attributes at all.
  e.hasAttributes = true;
  e.attributes = std::string(attributes);
  add(std::move(e));
}

void SimulatedAnalytics::add(AnalyticsEvent e) {
  // Without a clock the time is 0, which the log shows as 1899-12-30 00:00:00.
  e.time = clock_ ? clock_->now() : 0;
  if (files_) {
    nlohmann::json line = {{"name", e.name}};
    if (e.hasAttributes) line["attributes"] = e.attributes;
    const DateParts p = dateParts(e.time);
    char when[32];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day,
                  p.hour, p.minute, p.second);
    // The dump below replaces invalid UTF-8 in the name or attributes; the library's default
    // handling would throw.
    line["time"] = when;
    // A log that cannot be written is given up for the run (the events stay in memory).
    if (logWritable_ &&
        !files_->appendText(kLogFile, line.dump(-1, ' ', false,
                                                nlohmann::json::error_handler_t::replace) + "\n"))
      logWritable_ = false;
  }
  events_.push_back(std::move(e));
}

}  // namespace engine
