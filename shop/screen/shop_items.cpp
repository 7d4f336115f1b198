/*
 * Reads the purchases file and returns a map of sound entries, repairing what it can.
 * loadShopItems() tests each key with keyThing() and each record with soundRecord(). The key
 * decides which thing was bought, so a bad record under a good key is rebuilt. The file is written
 * here only after damage was found and the damaged copy was kept.
 */
#include "shop/screen/shop_items.hpp"

#include <charconv>
#include <optional>
#include <utility>

#include "frame/core/game.hpp"
#include "frame/settings/get_setting.hpp"
#include "shop/sale/sale_slot_record.hpp"
#include "shop/sale/scDressupGetSaleThings.hpp"

namespace {

// The thing a key names: "[" category ":" attachment index "]", as shopItemKey writes it.
std::optional<std::pair<int, int>> keyThing(std::string_view key) {
  // Five characters is the shortest possible key, as in "[0:0]".
  if (key.size() < 5 || key.front() != '[' || key.back() != ']') return std::nullopt;
  // "[3:12]" becomes "3:12": the colon is at 1 and the halves are "3" and "12".
  key = key.substr(1, key.size() - 2);
  const std::size_t colon = key.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  int category = 0, index = 0;
  const auto whole = [](std::string_view s, int* out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
    // from_chars stops at the first character it cannot use, so "12x" gives 12 with p short of the
    // end and is refused; a number too large for int sets ec.
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
  };
  if (!whole(key.substr(0, colon), &category) || !whole(key.substr(colon + 1), &index))
    return std::nullopt;
  // from_chars accepts a minus sign, so negative numbers have to be turned away here.
  if (category < 0 || category > 17 || index < 0) return std::nullopt;
  // The key is the one shopItemKey writes for it (no leading zeros or signs).
  if (shopItemKey(category, index) != "[" + std::string(key) + "]") return std::nullopt;
  return std::pair{category, index};
}

bool isWhole(const nlohmann::json& v) { return v.is_number_integer(); }

// The record as a purchase writes it, for the thing.
bool soundRecord(const nlohmann::json& r, int category, int index) {
  // Exactly four fields, and the four looked up below must all be there, so an extra or renamed
  // field counts as damage.
  if (!r.is_object() || r.size() != 4) return false;
  const auto c = r.find("category"), i = r.find("attachmentIndex"), sold = r.find("sellStatus"),
             tier = r.find("price_type");
  if (c == r.end() || i == r.end() || sold == r.end() || tier == r.end()) return false;
  if (!isWhole(*c) || !isWhole(*i) || !sold->is_boolean() || !isWhole(*tier)) return false;
  // Read as long long so that a huge number fails the range test instead of being cut down to an
  // int that might pass.
  const long long t = tier->get<long long>();
  return c->get<long long>() == category && i->get<long long>() == index && t >= 0 &&
         t < static_cast<long long>(kSaleTierNames.size());
}

}  // namespace

nlohmann::json loadShopItems(Game& game) {
  std::optional<nlohmann::json> loaded = loadMapFile(game, kShopItemsFile);
  if (!loaded || !loaded->is_object()) return nlohmann::json::object();
  nlohmann::json items = nlohmann::json::object();
  std::string damage;
  const auto note = [&](const std::string& key, const nlohmann::json& v) {
    // Wrapping the key in a json value quotes and escapes it, so odd characters stay readable in
    // the report.
    damage += (damage.empty() ? "the entries " : ", ") + nlohmann::json(key).dump() + " " + v.dump();
  };
  for (const auto& [key, record] : loaded->items()) {
    const std::optional<std::pair<int, int>> thing = keyThing(key);
    if (!thing) {
      note(key, record);
      continue;
    }
    if (soundRecord(record, thing->first, thing->second)) {
      items[key] = record;
      continue;
    }
    // Bought all the same: the key says which thing. Its tier stays when it is one.
    note(key, record);
    // Starts as sold at tier 0; the old record can change the tier alone, so a wrong category or
    // index in it is replaced by the key's.
    SaleSlotRecord rebuilt{thing->first, thing->second, true, 0};
    if (record.is_object()) {
      const auto tier = record.find("price_type");
      if (tier != record.end() && isWhole(*tier) && tier->get<long long>() >= 0 &&
          tier->get<long long>() < static_cast<long long>(kSaleTierNames.size()))
        rebuilt.price_type = tier->get<int>();
    }
    items[key] = rebuilt.toJson();
  }
  if (damage.empty()) return items;
  if (keepDamagedFile(game, kShopItemsFile, damage + " that no purchase writes"))
    reportUnsaved(game, saveMapFile(game, kShopItemsFile, items), kShopItemsFile);
  return items;
}
