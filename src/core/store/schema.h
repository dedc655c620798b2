#pragma once

#include <string>
#include <vector>

namespace quor {

// A column that an older database may lack, added with exactly this declaration.
struct ColumnAddition {
  std::string name;
  std::string declaration;
};

// What happens right after a table's CREATE, before its column checks.
enum class AfterCreate { nothing, rebuild_unique_budgets, seed_currency, seed_first_account };

struct TableStep {
  std::string name;
  std::string create_sql;  // CREATE TABLE IF NOT EXISTS ...
  std::vector<ColumnAddition> added_when_missing;
  AfterCreate after_create = AfterCreate::nothing;
};

struct IndexStep {
  std::string name;
  std::string create_sql;
};

// The 20 tables in creation order, and the 12 indexes created after them.
const std::vector<TableStep>& schema_tables();
const std::vector<IndexStep>& schema_indexes();

// The plain definition of `budgets` that replaces an old one with a uniqueness constraint.
const std::string& budgets_definition();

}  // namespace quor
