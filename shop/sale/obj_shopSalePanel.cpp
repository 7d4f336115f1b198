/*
 * Runs the shop's sale: it picks things from the price tiers, lays them out as tiles and keeps
 * both the selection and the period's end in files. A call to init drives it: it reloads purchases
 * and tier lists, reads the saved selection or makes a new one, places the caption and refresh
 * button, then builds the tiles. currentSlots holds the records shown, and the tiles are handed
 * those same records. The time left lives in the refresh button, so saving the period needs that
 * button alive. When nothing remains to sell, a block picture replaces the tiles.
 */
#include "shop/sale/obj_shopSalePanel.hpp"

#include <algorithm>
#include <utility>

#include "dressup/catalogue/scDressupGetThings.hpp"
#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "frame/settings/get_setting.hpp"
#include "frame/sprites/loadSprite.hpp"
#include "shop/countdown/three_hour_countdown.hpp"
#include "shop/sale/obj_shopUpdateBtn.hpp"
#include "shop/sale/obj_shop_sale_label.hpp"
#include "shop/sale/sale_target.hpp"
#include "shop/sale/scDressupGetSaleThings.hpp"
#include "shop/screen/obj_shopVideoPanel.hpp"
#include "shop/screen/shop_items.hpp"
#include "shop/tiles/obj_shopEntity.hpp"

namespace {

constexpr const char* kThingsFolder = "sprites/miniGames/dressup/main/thingsBar/";
constexpr float kCaptionBelowVideoPanel = 230;
constexpr float kGridBelowCaption = 310;
constexpr float kButtonBelowCaption = 60;
constexpr float kGridShare = 0.4f;
constexpr float kBlockPanelScale = 0.25f;

// Searches the category's catalogue for the thing's starting colour; one that is not listed gets
// white.
int startColour(int category, int attachmentIndex) {
  for (const stThing& t : scDressupGetThings(category))
    if (t.attachmentIndex == attachmentIndex) return t.startThingColor;
  return kColourWhite;
}

}  // namespace

void obj_shopSalePanel::onCreate() {
  spBlockPanel = loadSprite(game(), "sprites/menu/shopNew/big_soon.png", "BlockedPanel");
  purchasedMonetThings = loadShopItems(game());
}

obj_shopUpdateBtn* obj_shopSalePanel::refreshButton() const { return game().get<obj_shopUpdateBtn>(updateBtn); }

void obj_shopSalePanel::onAlarm(int index) {
  if (index == kLockReleaseAlarm) is_cant_buy = false;
}

// --- the tier lists and the selection -------------------------------------------------------

void obj_shopSalePanel::init_sale_things() {
  // The lists are emptied first because init and check_all_purch both come through here, and a
  // second filling would double them. The scan memory in prevSaleThingsId is left alone, so the
  // rotation goes on from where it was.
  for (auto& list : currentSaleThings) list.clear();
  purchasedMonetThings = loadShopItems(game());
  for (std::size_t t = 0; t < kSaleTierNames.size(); ++t) {
    for (stSaleThing thing : scDressupGetSaleThings(kSaleTierNames[t])) {
      thing.status = purchasedMonetThings.contains(shopItemKey(thing.category, thing.attachmentIndex));
      currentSaleThings[t].push_back(thing);
    }
  }
}

// Returns the index of the tier's next unsold thing that is not already chosen, or -1 when the
// scan finds none. The memory holds the index offered last, with -1 meaning a start from the top.
// With four unsold things and a memory of 1, it returns 2, then 3, then starts again at 0.
int obj_shopSalePanel::scanTier(int tier, const std::vector<std::pair<int, int>>& chosen) {
  std::vector<stSaleThing>& things = currentSaleThings[static_cast<std::size_t>(tier)];
  int& memory = prevSaleThingsId[static_cast<std::size_t>(tier)];
  const int count = static_cast<int>(things.size());
  int k = memory;
  if (k >= count) k = -1;
  // If the thing remembered has been bought since, the scan goes back to the top of the list.
  if (k != -1 && things[static_cast<std::size_t>(k)].status) {
    memory = -1;
    k = -1;
  }
  for (int i = k + 1; i < count; ++i) {
    stSaleThing& s = things[static_cast<std::size_t>(i)];
    if (s.status) continue;
    if (std::find(chosen.begin(), chosen.end(), std::pair{s.category, s.attachmentIndex}) != chosen.end())
      continue;
    s.price_type = tier;
    // The position is remembered while an unsold thing still follows it; after the last one the
    // memory goes back to -1, so the next scan wraps round.
    bool more = false;
    for (int j = i + 1; j < count; ++j) more = more || !things[static_cast<std::size_t>(j)].status;
    memory = more ? i : -1;
    return i;
  }
  return -1;
}

// Makes a new selection and saves it. The pairs already chosen are passed to each scan, so that a
// tier standing in for another does not offer the same thing twice.
SaleSelection obj_shopSalePanel::update_sale_clothes() {
  std::vector<std::pair<int, int>> chosenPairs;
  std::vector<stSaleThing> chosen;
  // The dearest tier first; a tier with nothing left is stood in for by the dearest that has.
  for (int q = 3; q >= 0; --q) {
    int tier = q;
    int index = scanTier(q, chosenPairs);
    for (int t = 3; index < 0 && t >= 0; --t) {
      tier = t;
      index = scanTier(t, chosenPairs);
    }
    if (index < 0) continue;
    const stSaleThing& s = currentSaleThings[static_cast<std::size_t>(tier)][static_cast<std::size_t>(index)];
    chosen.push_back(s);
    chosenPairs.emplace_back(s.category, s.attachmentIndex);
  }
  // Slots run from the cheapest tier to the dearest: picks from tiers 3, 2, 1 and 3 end up as 1,
  // 2, 3, 3. Slots left over are filled with the empty marker.
  std::stable_sort(chosen.begin(), chosen.end(),
                   [](const stSaleThing& a, const stSaleThing& b) { return a.price_type < b.price_type; });
  SaleSelection slots;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (i < chosen.size())
      slots[i] = std::make_shared<SaleSlotRecord>(
          SaleSlotRecord{chosen[i].category, chosen[i].attachmentIndex, chosen[i].status, chosen[i].price_type});
    else
      slots[i] = emptySaleSlot();
  }
  // A failed save is reported and nothing more: the selection is still returned and shown for this
  // visit.
  if (!writeSelection(slots)) game().console().line("shop: the sale selection could not be saved");
  return slots;
}

// Gives the saved selection, or nothing when it is absent, unreadable or damaged. It compares with
// purchasedMonetThings, so the purchases must be loaded first; init does that through
// init_sale_things.
std::optional<SaleSelection> obj_shopSalePanel::readSelection() {
  engine::Files& files = game().files();
  const auto text = files.readText(kCurrentSaleThingsFile);
  if (!text) {
    // Something that cannot be read stands in its place (a folder, a file it may not open): it
    // is moved aside, so that the new selection can be saved.
    if (files.presentInSave(kCurrentSaleThingsFile)) {
      const std::string file(kCurrentSaleThingsFile);
      game().console().line("shop: the saved sale selection " + file + " could not be read; " +
                            (files.keepAside(kCurrentSaleThingsFile)
                                 ? "kept aside as " + file + std::string(engine::Files::kBadSuffix)
                                 : std::string("it could not be kept aside")) +
                            "; a new one is made");
    }
    return std::nullopt;
  }
  std::optional<SaleSelection> slots = parseSaleSelection(*text);
  if (!slots) {
    game().console().line("shop: the saved sale selection is damaged; a new one is made");
    return std::nullopt;
  }
  // A thing whose purchase stands in the purchases file was bought, whatever the slot says.
  for (SaleSlot& s : *slots)
    if (!isEmptySaleSlot(*s) && purchasedMonetThings.contains(shopItemKey(s->category, s->attachmentIndex)))
      s->sellStatus = true;
  return slots;
}

bool obj_shopSalePanel::writeSelection(const SaleSelection& selection) {
  return game().files().writeText(kCurrentSaleThingsFile, saleSelectionJson(selection).dump());
}

// --- the panel ---------------------------------------------------------------------------------

void obj_shopSalePanel::removeTiles() {
  for (engine::InstanceId tile : currentSaleBtns)
    if (engine::Instance* i = game().find(tile)) i->destroy();
  currentSaleBtns.clear();
}

// With refresh set, the saved selection is ignored and a new one made. It may be called again on a
// living panel: old tiles go first, while an existing caption and button are reused.
void obj_shopSalePanel::init(bool refresh) {
  Game& game = this->game();
  // Counts the calls, so that a call further down can tell whether another init ran inside it.
  ++initCount_;
  is_cant_buy = false;
  isBlocked = false;
  removeTiles();
  init_sale_things();
  // A saved selection that cannot be read or fails its check is replaced by a new one.
  std::optional<SaleSelection> saved;
  // The second test also lets through something that is present but cannot be read, so that
  // readSelection can move it aside.
  if (!refresh && (game.files().exists(kCurrentSaleThingsFile) ||
                   game.files().presentInSave(kCurrentSaleThingsFile)))
    saved = readSelection();
  currentSlots = saved ? std::move(*saved) : update_sale_clothes();
  auto* caption = game.get<obj_shop_sale_label>(caption_);
  if (!caption) caption = game.first<obj_shop_sale_label>();
  if (!caption) {
    const auto* video = game.first<obj_shopVideoPanel>();
    // Without a video panel the caption goes 310 above the panel, so the line that sets y below
    // leaves the panel where it was. With a video panel at 100, the caption lands at 330 and the
    // panel at 640.
    const float captionY = video ? video->y + kCaptionBelowVideoPanel : y - kGridBelowCaption;
    caption = &game.create<obj_shop_sale_label>(x, captionY, -1);
  }
  caption_ = caption->id();
  y = caption->y + kGridBelowCaption;
  // The grid's measures come from the tile background at scale 1.
  float w = 0, h = 0;
  if (const engine::SpriteInfo* info =
          game.sprites().info(loadSprite(game, "sprites/menu/shopNew/white_die.png", "shopEntityBackground"))) {
    w = static_cast<float>(info->width);
    h = static_cast<float>(info->height);
  }
  // A sync that finds the period over has refreshed the panel itself: that refresh stands.
  if (!refreshButton()) {
    auto& button = game.create<obj_shopUpdateBtn>(x + 1.5f * kGridShare * w - 50, caption->y + kButtonBelowCaption, -2);
    // The id must be stored before init_timer_data, which finds the button through it.
    updateBtn = button.id();
    // Going on after a nested init would lay a second set of tiles over the ones it made.
    const int before = initCount_;
    init_timer_data();
    if (initCount_ != before) return;
  }
  // This comes before the timer reset, so no new period starts when there is nothing left to sell.
  if (check_all_purch()) return;
  if (refresh)
    if (auto* button = refreshButton()) button->reset_timer();
  const float dx = kGridShare * w - 10, dy = kGridShare * h - 10;
  for (std::size_t i = 0; i < currentSlots.size(); ++i) {
    const SaleSlot& slot = currentSlots[i];
    if (!slot || slot->category == -4 || slot->attachmentIndex == -4) continue;
    // Even slots go left and odd ones right, the first two above and the next two below. With a
    // background of 300 by 300 both offsets are 110, so slot 0 sits at x - 110, y - 95 and slot 3
    // at x + 110, y + 125. A skipped slot leaves its place empty.
    const float cx = x + (i % 2 ? dx : -dx), cy = y + 15 + (i / 2 ? dy : -dy);
    auto& tile = game.create<obj_shopEntity>(cx, cy, -1);
    currentSaleBtns.push_back(tile.id());
    const std::string name = scDrpGirlGetCategoryName(slot->category);
    const std::string index = std::to_string(slot->attachmentIndex);
    // The category is part of the cache name because the same index can occur in several
    // categories.
    const std::string cache = "[" + index + ":" + name + "]";
    const engine::SpriteId picture = loadSprite(game, kThingsFolder + name + "/" + index + ".png", cache);
    const std::string overlayPath = kThingsFolder + name + "/unpainted/" + index + ".png";
    const engine::SpriteId overlay =
        game.files().exists(overlayPath) ? loadSprite(game, overlayPath, cache + "Painted") : engine::kNoSprite;
    tile.init_sale_btn(picture, slot->price_type, static_cast<int>(ShopTileType::sale), overlay, slot,
                       static_cast<int>(i));
    tile.color = static_cast<engine::Colour>(startColour(slot->category, slot->attachmentIndex));
  }
  if (currentSaleBtns.empty()) {
    on_sale_blocked();
    return;
  }
  // The button may still be hidden from an earlier block, so it is shown again once there are
  // tiles.
  if (auto* button = refreshButton()) button->setShown(true);
}

// Rebuilds the lists from the purchases file before looking, so a purchase just saved counts.
// Empty lists count as everything bought, and the panel is then blocked.
bool obj_shopSalePanel::check_all_purch() {
  init_sale_things();
  for (const auto& tier : currentSaleThings)
    for (const stSaleThing& s : tier)
      if (!s.status) return false;
  on_sale_blocked();
  return true;
}

void obj_shopSalePanel::on_sale_blocked() {
  Game& game = this->game();
  // The setting is saved at once, so the sold-out state is on record beyond this panel.
  g().setting["no_more_items"] = true;
  reportUnsaved(game, saveSettingMap(game), kSettingFile);
  removeTiles();
  isBlocked = true;
  if (auto* button = refreshButton()) button->setShown(false);
}

void obj_shopSalePanel::change_thing_purchase_status(int slot) {
  if (slot < 0 || slot >= static_cast<int>(currentSlots.size())) return;
  // The file's selection is the one on offer; should it have gone bad meanwhile, the slots
  // shown stand in for it.
  std::optional<SaleSelection> saved = readSelection();
  SaleSelection selection = saved ? std::move(*saved) : currentSlots;
  const auto i = static_cast<std::size_t>(slot);
  if (selection[i]) {
    // The record is replaced by a copy before it is marked, since the fallback selection shares
    // its records with currentSlots. The shown slot is marked separately below.
    selection[i] = std::make_shared<SaleSlotRecord>(*selection[i]);
    selection[i]->sellStatus = true;
  }
  if (currentSlots[i]) currentSlots[i]->sellStatus = true;
  if (!writeSelection(selection)) game().console().line("shop: the sale selection could not be saved");
}

// --- the period --------------------------------------------------------------------------------

void obj_shopSalePanel::init_timer_data() {
  Game& game = this->game();
  // No saved end: the new button's 0:00:00 runs out at its first tick.
  if (!game.files().exists(kThingsTimerTargetFile)) return;
  // One that cannot be read holds no end: the period is over.
  const nlohmann::json target = loadSaleTarget(game).value_or(nlohmann::json::object());
  // The button receives the present time and the end in the same map form. An empty target holds
  // no end.
  if (auto* button = refreshButton()) button->init(get_current_timer(), target);
}

nlohmann::json obj_shopSalePanel::get_current_timer() const { return countdown::saleTargetMap(game().clock().now()); }

// Turns the button's time left into a date: 1:30:00 left at 14:10:00 gives an end of 15:40:00.
// Without a button the end is the present moment.
nlohmann::json obj_shopSalePanel::get_target_timer() const {
  const double now = game().clock().now();
  const auto* button = refreshButton();
  return countdown::saleTargetMap(countdown::endAfter(now, button ? button->timeLeft() : countdown::Span{}));
}

void obj_shopSalePanel::save_target_timer() {
  // Without a button there is no time left to read, and saving would overwrite the stored end with
  // the present moment.
  if (!refreshButton()) return;
  reportUnsaved(game(), saveMapFile(game(), kThingsTimerTargetFile, get_target_timer()), kThingsTimerTargetFile);
}

// --- drawing and the end ---------------------------------------------------------------------

void obj_shopSalePanel::onDraw() {
  if (!isBlocked) return;
  game().graphics().drawSprite(spBlockPanel, 0, x, y, kBlockPanelScale, kBlockPanelScale, 0, engine::c_white, 1);
}

void obj_shopSalePanel::onDestroy() {
  Game& game = this->game();
  // The end is saved before the button is destroyed, because the time left is read from it.
  save_target_timer();
  if (engine::Instance* button = game.find(updateBtn)) button->destroy();
  // This removes the shop's other tiles too, not just those listed in currentSaleBtns.
  game.forEach<obj_shopEntity>([](obj_shopEntity& tile) { tile.destroy(); });
  currentSaleBtns.clear();
  if (engine::Instance* caption = game.find(caption_)) caption->destroy();
}

// The end is also saved when the room ends, so the stored period does not depend on the panel
// being destroyed.
void obj_shopSalePanel::onRoomEnd() { save_target_timer(); }
