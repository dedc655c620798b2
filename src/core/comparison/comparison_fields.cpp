/*
 * Translates between the JSON records and the typed item and slot structures, in both directions.
 * Reading is lenient about content: amounts stay text, exactly as typed, and are turned into
 * numbers only when calculated. Writing a slot record is stricter, because it first reads the slot
 * the lenient way and then also checks its interest type, frequency, colour and ids.
 */
#include "core/comparison/comparison_fields.h"

#include "core/calculators/typed_fields.h"
#include "core/ledger/card_colors.h"
#include "core/store/command_json.h"

#include <stdexcept>
#include <string>

namespace quor::tools {
namespace {

// Hands back the same reference, so a check can wrap a use; `what` only starts the error message.
const Json& object(const Json& fields, std::string_view what) {
  if (!fields.is_object()) throw std::invalid_argument(std::string(what) + " must be an object");
  return fields;
}

std::string text_or(const Json& fields, std::string_view key, std::string fallback) {
  std::string text = field_text(fields, key);
  return text.empty() ? std::move(fallback) : text;
}

// Returns the JSON value itself, not a double, so a whole number is kept as a whole number in the
// record. The reference lives only as long as the slot.
const Json& number_field(const Json& slot, std::string_view key) {
  auto found = slot.find(key);
  if (found == slot.end() || !found->is_number())
    throw std::invalid_argument("The slot's `" + std::string(key) + "` must be a number");
  return *found;
}

// A missing key and an explicit null both give null; a value that json_id cannot read as an id is
// refused rather than dropped.
Json card_id(const Json& slot) {
  auto found = slot.find("dbId");
  if (found == slot.end() || found->is_null()) return nullptr;
  std::optional<std::int64_t> id = json_id(*found);
  if (!id) throw std::invalid_argument("The slot's `dbId` must be an id");
  return *id;
}

}  // namespace

ComparisonItem read_comparison_item(const Json& fields) {
  const Json& f = object(fields, "An item");
  ComparisonItem item;
  item.name = field_text(f, "name");
  item.price = field_text(f, "price");
  item.quantity = field_text(f, "quantity");
  item.unit_label = field_text(f, "unitLabel");
  item.tax_percent = field_text(f, "taxPercent");
  item.shipping_cost = field_text(f, "shippingCost");
  // The one item field with a default: a blank method would otherwise be kept as empty text.
  item.payment_method = text_or(f, "paymentMethod", "cash");
  item.deposit = field_text(f, "deposit");
  item.annual_rate = field_text(f, "annualRate");
  item.term_months = field_text(f, "termMonths");
  item.store = field_text(f, "store");
  return item;
}

Json comparison_item_record(const ComparisonItem& item) {
  return {{"name", item.name},
          {"price", item.price},
          {"quantity", item.quantity},
          {"unitLabel", item.unit_label},
          {"taxPercent", item.tax_percent},
          {"shippingCost", item.shipping_cost},
          {"paymentMethod", item.payment_method},
          {"deposit", item.deposit},
          {"annualRate", item.annual_rate},
          {"termMonths", item.term_months},
          {"store", item.store}};
}

GrowthSlot read_growth_slot(const Json& fields) {
  const Json& f = object(fields, "A slot");
  return {field_text(f, "name"),         field_text(f, "balance"),
          field_text(f, "rate"),         text_or(f, "interestType", "compound"),
          text_or(f, "freq", "monthly"), field_text(f, "contribution")};
}

Json growth_slot_record(const Json& slot) {
  // Must come first: it establishes that the slot is an object before the direct lookups below,
  // and fills in the defaults that the next two checks then accept.
  GrowthSlot figures = read_growth_slot(slot);
  // Stricter than the projection, which compounds for anything but "simple"; a saved record has to
  // name one of the two.
  if (figures.interest_type != "compound" && figures.interest_type != "simple")
    throw std::invalid_argument("The interest type must be compound or simple");
  // Called only for its exception on an unknown frequency; the text itself is what gets stored.
  finance::parse_compounding(figures.freq);
  std::string color = field_text(slot, "color");
  require_card_color(color);
  // The record is built afresh from these keys, so any other key sent with the slot is dropped.
  return {{"tempId", number_field(slot, "tempId")},
          {"dbId", card_id(slot)},
          {"name", figures.name},
          {"color", color},
          {"balance", figures.balance},
          {"rate", figures.rate},
          {"interestType", figures.interest_type},
          {"freq", figures.freq},
          {"contribution", figures.contribution}};
}

}  // namespace quor::tools
