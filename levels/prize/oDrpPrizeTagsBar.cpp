/*
 * Makes the level's tags around the strip's own position, keeps their ids to remove them later,
 * and draws the band from the photo's current edges, so the band follows the bounce while the tags
 * keep their places.
 */
#include "levels/prize/oDrpPrizeTagsBar.hpp"

#include "dressup/level/oDrpData.hpp"
#include "levels/prize/oDrpPrizePhoto.hpp"
#include "levels/prize/oDrpPrizeTag.hpp"

void oDrpPrizeTagsBar::tagPlace(int i, int n, float* dx, float* dy) {
  *dx = i % 2 == 0 ? -50.0f : 90.0f;
  // Three tags stand at (-50, -17), (90, -17) and (0, 17); with four, the third moves to -50.
  if (n == 3 && i == 2) *dx = 0;
  *dy = i < 2 ? -17.0f : 17.0f;
}

void oDrpPrizeTagsBar::onAlarm(int index) {
  if (index != 0) return;
  Game& game = this->game();
  const oDrpData* data = game.first<oDrpData>();
  if (!data || !data->level) return;
  const auto& levelTags = data->level->tags;
  const int n = static_cast<int>(levelTags.size());
  for (int i = 0; i < n; ++i) {
    float dx = 0, dy = 0;
    tagPlace(i, n, &dx, &dy);
    auto& tag = game.create<oDrpPrizeTag>(x + dx, y + dy, depth() - 5);
    auto name = g().dressupTags.find(std::to_string(static_cast<int>(levelTags[static_cast<std::size_t>(i)])));
    // The tag reads its name a frame after creation, so setting it here is in time; an unknown tag
    // gets an empty name.
    tag.tagName = name == g().dressupTags.end() ? std::string() : name->second;
    tags.push_back(tag.id());
  }
}

void oDrpPrizeTagsBar::onDestroy() {
  // Looked up by id, since a tag may already be gone.
  for (engine::InstanceId id : tags)
    if (engine::Instance* tag = game().find(id)) tag->destroy();
  tags.clear();
}

void oDrpPrizeTagsBar::onDraw() {
  const oDrpPrizePhoto* p = game().get<oDrpPrizePhoto>(photo);
  if (!p) return;
  // The height equals the margin the photo adds to its frame below the picture.
  game().graphics().drawRect(p->frameLeft + 3, p->frameBottom - 100 * p->startScale,
                             p->frameRight - 3, p->frameBottom - 3, engine::c_white, 1);
}
