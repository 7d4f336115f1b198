/*
 * Creates the level's tag counters on alarm 0 and names each right after creation, before the
 * counter's own alarm loads the pictures by that name; without level data it creates none.
 */
#include "dressup/leveltags/oDrpLevelTagsBar.hpp"

#include <string>

#include "dressup/level/oDrpData.hpp"
#include "dressup/leveltags/oDrpLevelTag.hpp"

void oDrpLevelTagsBar::onAlarm(int index) {
  if (index != 0) return;
  y = g().view_y + kTop;
  const oDrpData* data = game().first<oDrpData>();
  if (!data || !data->level) return;
  float row = y;
  for (StyleTag tag : data->level->tags) {
    auto& counter = game().create<oDrpLevelTag>(x, row, depth() - 5);
    const auto name = g().dressupTags.find(std::to_string(static_cast<int>(tag)));
    counter.tagName = name == g().dressupTags.end() ? std::string() : name->second;
    row += kRowStep;
  }
}
