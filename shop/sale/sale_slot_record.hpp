#pragma once
// One slot of the sale selection: the thing on offer, whether it was bought and its price tier
// (0..3 = 20, 30, 50, 100 coins). The sale panel, the slot's tile and its buy button share one
// record; a bought slot's record is what the purchases file keeps under the thing's key.
#include <memory>

#include <nlohmann/json.hpp>

struct SaleSlotRecord {
  int category = -4;
  int attachmentIndex = -4;
  bool sellStatus = false;
  int price_type = 0;

  nlohmann::json toJson() const {
    return {{"category", category},
            {"attachmentIndex", attachmentIndex},
            {"sellStatus", sellStatus},
            {"price_type", price_type}};
  }
};

using SaleSlot = std::shared_ptr<SaleSlotRecord>;
