/*
 * Turns the four sale slots into JSON and reads them back, taking a saved text only as a whole.
 * Each slot passes readSlot for shape and types, then a filled one is checked against the
 * catalogue and the slots before it. One bad slot rejects the whole selection, so a caller gets
 * four non-null records or nothing.
 */
#include "shop/sale/sale_selection.hpp"

#include "shop/sale/scDressupGetSaleThings.hpp"

namespace {

// The tier the sale catalogue lists the thing in, -1 when it sells no such thing.
int catalogueTier(int category, int attachmentIndex) {
  for (int t = 0; t < static_cast<int>(kSaleTierNames.size()); ++t)
    for (const stSaleThing& s : scDressupGetSaleThings(kSaleTierNames[static_cast<std::size_t>(t)]))
      if (s.category == category && s.attachmentIndex == attachmentIndex) return t;
  return -1;
}

std::optional<SaleSlotRecord> readSlot(const nlohmann::json& j) {
  // Size four plus the four finds below means exactly these members, with no extra one.
  if (!j.is_object() || j.size() != 4) return std::nullopt;
  const auto category = j.find("category"), index = j.find("attachmentIndex"),
             sold = j.find("sellStatus"), tier = j.find("price_type");
  if (category == j.end() || index == j.end() || sold == j.end() || tier == j.end()) return std::nullopt;
  if (!category->is_number_integer() || !index->is_number_integer() || !sold->is_boolean() ||
      !tier->is_number_integer())
    return std::nullopt;
  SaleSlotRecord r;
  // Values beyond int range are no sale thing either; keep them out of the conversion.
  const auto small = [](const nlohmann::json& v) {
    const long long n = v.get<long long>();
    return n >= -1000000 && n <= 1000000;
  };
  if (!small(*category) || !small(*index) || !small(*tier)) return std::nullopt;
  r.category = category->get<int>();
  r.attachmentIndex = index->get<int>();
  r.sellStatus = sold->get<bool>();
  r.price_type = tier->get<int>();
  return r;
}

}  // namespace

SaleSlot emptySaleSlot() {
  // A new record per call, so marking one empty slot never changes another.
  return std::make_shared<SaleSlotRecord>(SaleSlotRecord{-4, -4, false, -1});
}

bool isEmptySaleSlot(const SaleSlotRecord& s) {
  // A default-made record does not count as empty: its price_type is 0, not -1.
  return s.category == -4 && s.attachmentIndex == -4 && !s.sellStatus && s.price_type == -1;
}

nlohmann::json saleSelectionJson(const SaleSelection& selection) {
  nlohmann::json out = nlohmann::json::object();
  // A null slot is written as an empty one, because parseSaleSelection refuses a text that lacks a
  // tier name.
  for (std::size_t i = 0; i < selection.size(); ++i)
    out[std::string(kSaleTierNames[i])] = selection[i] ? selection[i]->toJson() : emptySaleSlot()->toJson();
  return out;
}

std::optional<SaleSelection> parseSaleSelection(std::string_view text) {
  // With exceptions off, bad text gives a discarded value, which the object check then turns away.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  SaleSelection out;
  bool anyFilled = false;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto it = j.find(std::string(kSaleTierNames[i]));
    if (it == j.end()) return std::nullopt;
    const std::optional<SaleSlotRecord> slot = readSlot(*it);
    if (!slot) return std::nullopt;
    if (!isEmptySaleSlot(*slot)) {
      const int tier = catalogueTier(slot->category, slot->attachmentIndex);
      // Shoes 74 is in tier 0, so a record naming it with price_type 1 is refused.
      if (tier < 0 || tier != slot->price_type) return std::nullopt;
      // Empty earlier slots cannot match, as no catalogue thing has index -4.
      for (std::size_t k = 0; k < i; ++k)
        if (out[k]->category == slot->category && out[k]->attachmentIndex == slot->attachmentIndex)
          return std::nullopt;
      anyFilled = true;
    }
    out[i] = std::make_shared<SaleSlotRecord>(*slot);
  }
  if (!anyFilled) return std::nullopt;
  return out;
}
