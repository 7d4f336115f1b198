#pragma once
// The saved sale selection "SavedData/CurrentSaleThings.json": plain JSON text holding the four
// slots "first" .. "fourth", each {"category", "attachmentIndex", "sellStatus", "price_type"},
// members in any order. The dearest things come last, empty slots after them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "shop/sale/sale_slot_record.hpp"

inline constexpr std::string_view kCurrentSaleThingsFile = "SavedData/CurrentSaleThings.json";
// The end of the sale period: a protected map of "year", "month", "day", "hour", "min", "sec".
inline constexpr std::string_view kThingsTimerTargetFile = "SavedData/thingsTimerTarget.json";

using SaleSelection = std::array<SaleSlot, 4>;

// A slot that offers nothing: -4, -4, false, -1.
SaleSlot emptySaleSlot();
bool isEmptySaleSlot(const SaleSlotRecord& slot);

nlohmann::json saleSelectionJson(const SaleSelection& selection);
// The selection a file's text holds, when it passes the check: four slot objects of exactly the
// four members of the right types; an empty slot exactly -4, -4, false, -1; a filled one a thing
// of the sale catalogue priced in its own tier, no thing twice; not every slot empty. Nothing
// for text that is no JSON or fails the check.
std::optional<SaleSelection> parseSaleSelection(std::string_view text);
