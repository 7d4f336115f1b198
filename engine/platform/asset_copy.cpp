/*
 * Counts frames down after start() and posts a single completion report from update().
 */
#include "engine/platform/asset_copy.hpp"

namespace engine {

AssetCopy::~AssetCopy() = default;

void SimulatedAssetCopy::start(AsyncPoster post) {
  if (left_ >= 0 || reported_) return;  // one copy per run
  post_ = std::move(post);
  left_ = delay_ > 0 ? delay_ : 0;
}

void SimulatedAssetCopy::update() {
  if (reported_ || left_ < 0) return;
  // A delay of 45 uses up 45 updates here, so the report goes out on the 46th; a delay of 0
  // reports on the first.
  if (left_ > 0) {
    --left_;
    return;
  }
  reported_ = true;
  if (post_) post_({{"id", "assets_copy"}});
}

}  // namespace engine
