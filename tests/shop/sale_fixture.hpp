#pragma once
// The sale panel on the shop's harness: what it offers, its files, its refresh button.
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "shop/countdown/three_hour_countdown.hpp"
#include "shop/sale/obj_shopUpdateBtn.hpp"
#include "shop/sale/sale_selection.hpp"
#include "shop/sale/scDressupGetSaleThings.hpp"
#include "shop_fixture.hpp"

namespace sale_test {

using namespace shop_test;

// A thing on offer: category, attachment index, tier.
using Offer = std::tuple<int, int, int>;

inline double at(int day, int h, int mi, int s, int month = 6) { return engine::dateCreate(2026, month, day, h, mi, s); }

// Every sale thing of the catalogue as (category, attachment index).
inline std::vector<std::pair<int, int>> allSaleThings() {
  std::vector<std::pair<int, int>> out;
  for (auto tier : kSaleTierNames)
    for (const stSaleThing& s : scDressupGetSaleThings(tier)) out.emplace_back(s.category, s.attachmentIndex);
  return out;
}

struct SaleWorld : ShopWorld {
  explicit SaleWorld(ShopOptions o = {}) : ShopWorld(std::move(o)) {}

  obj_shopUpdateBtn* refresh() { return salePanel() ? salePanel()->refreshButton() : nullptr; }
  std::string shown() { return countdown::formatSpan(refresh()->timeLeft()); }

  // The slots on offer, empty ones left out.
  std::vector<Offer> offers() {
    std::vector<Offer> out;
    for (const SaleSlot& s : salePanel()->currentSlots)
      if (s && s->category != -4) out.emplace_back(s->category, s->attachmentIndex, s->price_type);
    return out;
  }
  // The sale tiles standing now, in slot order.
  std::vector<obj_shopEntity*> saleTiles() {
    std::vector<obj_shopEntity*> out;
    t->forEach<obj_shopEntity>([&](obj_shopEntity& e) {
      if (e.currentBtnType == static_cast<int>(ShopTileType::sale)) out.push_back(&e);
    });
    return out;
  }

  // The purchases file holding these things (and nothing else).
  void bought(const std::vector<std::pair<int, int>>& things) {
    nlohmann::json map = nlohmann::json::object();
    for (auto [c, i] : things) map[shopItemKey(c, i)] = {{"category", c}, {"attachmentIndex", i}, {"sellStatus", true}, {"price_type", 0}};
    ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kShopItemsFile, map));
  }
  void saveTarget(double end) {
    ASSERT_TRUE(engine::ProtectedMap::save(t->files(), kThingsTimerTargetFile, countdown::saleTargetMap(end)));
  }
  std::optional<nlohmann::json> target() { return engine::ProtectedMap::load(t->files(), kThingsTimerTargetFile); }
  std::optional<nlohmann::json> selectionFile() { return t.readSavedJson(kCurrentSaleThingsFile); }
  void writeSelection(const std::string& text) { ASSERT_TRUE(t->files().writeText(kCurrentSaleThingsFile, text)); }

  void leave() {
    t->room_goto(t->roomId("rm_menu"));
    t.step(2);
  }
};

// The four things of a fresh first selection.
inline const std::vector<Offer> kFirstSelection = {{4, 74, 0}, {11, 20, 1}, {1, 52, 2}, {3, 94, 3}};

}  // namespace sale_test
