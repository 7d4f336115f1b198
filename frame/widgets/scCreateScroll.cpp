/*
 * Builds a scroll view over an object's instances. The first instance supplies the sprite size and
 * depth for options left out, so without one nothing is created.
 */
#include "frame/widgets/scCreateScroll.hpp"

#include "frame/widgets/oScrollHorizontal.hpp"
#include "frame/widgets/oScrollVertical.hpp"

ScrollView* scCreateScroll(Game& game, std::string_view kind, engine::ObjectType object, float x,
                           float y, const ScrollOptions& options) {
  engine::Instance* first = object.first(game);
  if (!first) return nullptr;
  const engine::SpriteInfo* info = game.sprites().info(first->sprite_index);
  const float spriteW = info ? static_cast<float>(info->width) : 0;
  const float spriteH = info ? static_cast<float>(info->height) : 0;
  // By default a 100 x 40 sprite gives a view of 170 x 350, seven sprites high plus 70; with no
  // sprite info both sizes fall back to 70.
  const float width = options.width.value_or(spriteW + 70);
  const float height = options.height.value_or(7 * spriteH + 70);
  const int depth = options.depth.value_or(first->depth() - 5);
  const float lower =
      options.lowerLimit.value_or(static_cast<float>(game.roomDef(game.room()).height));

  ScrollView* view;
  // Any kind other than vertical gives the horizontal view.
  if (kind == "vertical") view = &game.create<oScrollVertical>(x, y, depth);
  else view = &game.create<oScrollHorizontal>(x, y, depth);
  view->scroll_objects = object;
  view->setArea(width, height);
  view->upperScrollLimit = options.upperLimit;
  view->lowerScrollLimit = lower;
  view->childs = options.childs;
  return view;
}
