#pragma once

// Spending per category as the reports page ranks it.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace quor {

struct CategoryAmount {
  std::string category;
  double amount = 0;
};

// Absolute expense amounts summed per category, each category remembering where it first
// appears in the newest-first transaction list (latest date, then latest id), which decides
// the order of equal totals.
class CategoryTotals {
 public:
  void add(const std::string& category, double amount, const std::string& date, std::int64_t id);

  bool has(const std::string& category) const { return totals_.contains(category); }
  // 0 for a category without spending; rounded to cents.
  double total(const std::string& category) const;
  // The categories in the order they first appear in the newest-first list.
  std::vector<std::string> newest_first() const;
  // The largest total first; equal totals in newest_first order.
  std::vector<CategoryAmount> ranked() const;

 private:
  struct Total {
    double amount = 0;
    std::string latest_date;
    std::int64_t latest_id = 0;
  };
  std::unordered_map<std::string, Total> totals_;
};

}  // namespace quor
