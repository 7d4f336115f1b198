// Stand-in until the real one lands.
#include "frame/appevents/oAppEvents.hpp"

void oAppEvents::onCreate() { persistent = true; }

void oAppEvents::onAsync(const nlohmann::json& map) {
  if (map.value("id", "") == "remote_config" && map.contains("fetch") && map["fetch"] != 0)
    g().remote_init = true;
}
