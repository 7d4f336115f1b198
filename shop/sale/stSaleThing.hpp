#pragma once
// A thing the shop sells for coins, as the sale catalogue gives it. A plain value: every call of
// the catalogue builds fresh records, so the sale panel may mark and price its copies.
#include <string>

struct stSaleThing {
  // The tier's price; nothing reads it (the tiles charge from their own price list).
  int cost = 0;
  // The thing's number within its category (and its picture's name).
  int attachmentIndex = 0;
  // The wear category number.
  int category = 0;
  // Bought: always false in the catalogue, set by the sale panel from the purchases file.
  bool status = false;
  // The tier (0..3) the sale panel took the thing from; -1 until it offers it.
  int price_type = -1;

  stSaleThing() = default;
  stSaleThing(int cost_, int attachmentIndex_, int category_, bool status_)
      : cost(cost_), attachmentIndex(attachmentIndex_), category(category_), status(status_) {}

  bool operator==(const stSaleThing&) const = default;
};
