/*
 * Turns a category and its values into an event name and a nested JSON text and hands them to the
 * analytics service. sendEventValues builds both once, then reports them under one or two session
 * words and, on desktop, echoes category and values to the console. The marker, version and
 * session word come from the metrica map of the globals, which is read anew for each event.
 */
#include "frame/analytics/send_event.hpp"

#include <cmath>
#include <cstdio>

namespace {

constexpr std::string_view kFirstSession = "1st_session";
constexpr std::string_view kAllSessions = "all_sessions";

std::string dumpText(const nlohmann::json& j) {
  // Text that isn't valid UTF-8 gets replacement characters, where the default handler would
  // throw. Indent -1 keeps the result on one line.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string metricaText(const Game& game, const char* key) {
  const nlohmann::json& m = game.globals.metrica;
  // A missing map or key gives an empty text, so the event name keeps its separators.
  if (!m.is_object()) return {};
  auto it = m.find(key);
  if (it == m.end()) return {};
  return it->is_string() ? it->get<std::string>() : analyticsValueText(*it);
}

}  // namespace

std::string analyticsValueText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
  if (value.is_number_integer()) return dumpText(value);
  if (value.is_number_float()) {
    const double d = value.get<double>();
    char buf[64];
    // Whole values below 1e15 lose the fraction: 3.0 gives "3", while 2.5 gives "2.50". The test
    // for 0 turns minus zero into "0".
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
      std::snprintf(buf, sizeof buf, "%.0f", d == 0 ? 0.0 : d);
    else
      std::snprintf(buf, sizeof buf, "%.2f", d);
    return buf;
  }
  if (value.is_null()) return "undefined";
  return dumpText(value);
}

std::optional<std::string> analyticsAttributes(const std::vector<nlohmann::json>& values) {
  if (values.empty()) return std::nullopt;
  // The innermost value is a text: empty when only one value follows the category.
  nlohmann::json inner = values.size() == 1 ? std::string() : analyticsValueText(values.back());
  const std::size_t keys = values.size() == 1 ? 1 : values.size() - 1;
  // Wraps from the inside out: for a, b, c the text starts as "c", becomes {"b":"c"}, then
  // {"a":{"b":"c"}}.
  for (std::size_t k = keys; k-- > 0;) {
    nlohmann::json outer = nlohmann::json::object();
    outer[analyticsValueText(values[k])] = std::move(inner);
    inner = std::move(outer);
  }
  return dumpText(inner);
}

std::string analyticsNamePrefix(const Game& game, std::string_view category) {
  return metricaText(game, "inst/reinst") + "_" + metricaText(game, "version") + "+" +
         std::string(category) + "_";
}

void sendEventValues(Game& game, std::string_view category,
                     const std::vector<nlohmann::json>& values) {
  const std::string prefix = analyticsNamePrefix(game, category);
  const std::optional<std::string> attributes = analyticsAttributes(values);
  engine::Analytics& service = game.analytics();
  auto report = [&](std::string_view session) {
    const std::string name = prefix + std::string(session);
    if (attributes)
      service.reportEvent(name, *attributes);
    else
      service.reportEvent(name);
  };
  // A first-session event is reported twice, once under each session word.
  if (metricaText(game, "session") == kFirstSession) report(kFirstSession);
  report(kAllSessions);
  if (game.profile().os == engine::OsType::Desktop)
    game.console().line(attributes ? std::string(category) + ":" + *attributes
                                   : std::string(category));
}
