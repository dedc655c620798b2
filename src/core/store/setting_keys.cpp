/*
 * Holds the list of setting keys with their owner and table, and checks a page's key against it. A
 * key is refused unless one entry matches on name, owner and table together, so a key missing from
 * the list is closed to pages by default.
 */
#include "core/store/setting_keys.h"

#include <stdexcept>
#include <string>

namespace quor {

const std::vector<SettingKey>& setting_keys() {
  using enum SettingOwner;
  // Built on the first call and kept for the life of the process, so the returned reference stays
  // valid.
  static const std::vector<SettingKey> keys = {
      {"currency", pages, "settings"},
      {"pin_hash", core, "settings"},
      {"pin_salt", core, "settings"},
      {"fx_rates_cache", core, "settings"},
      {"custom_categories", pages, "settings"},
      {"custom_stores", pages, "settings"},
      {"custom_account_purposes", pages, "settings"},
      {"custom_account_types", pages, "settings"},
      {"custom_account_colors", pages, "settings"},
      {"tfsa_limits", pages, "settings"},
      {"exchange_rates", pages, "settings"},
      {"exchange_rates_updated", pages, "settings"},
      {"exchange_rates_home", pages, "settings"},
      {"wallet_holdings", pages, "settings"},
      {"installment_scenarios", pages, "settings"},
      {"mortgage_scenarios", pages, "settings"},
      {"rentvsbuy_scenarios", pages, "settings"},
      {"retirement_scenarios", pages, "settings"},
      {"loan_scenarios", pages, "settings"},
      {"item_comparisons", pages, "settings"},
      {"account_growth_comparisons", pages, "settings"},
      {"import_duty_scenarios", pages, "settings"},
      {"seeded", core, "app_meta"},
  };
  return keys;
}

void require_page_setting(std::string_view key) {
  for (const SettingKey& known : setting_keys()) {
    if (known.name == key && known.owner == SettingOwner::pages && known.table == "settings")
      return;
  }
  // An unknown key and a core key such as `pin_hash` get the same text.
  throw std::runtime_error("setting `" + std::string(key) + "` is not available to pages");
}

}  // namespace quor
