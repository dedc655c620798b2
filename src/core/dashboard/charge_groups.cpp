#include "core/dashboard/charge_groups.h"

#include <cmath>
#include <unordered_map>

namespace quor {
namespace {

// The amount in whole cents, rounded as toFixed(2) rounds it (exact in long double), so that
// amounts which print alike group alike.
long long cents_of(double amount) {
  return static_cast<long long>(std::floor(static_cast<long double>(amount) * 100.0L + 0.5L));
}

// A group's key: the number of its normalized description and its amount in cents.
struct GroupKey {
  std::size_t description;
  long long cents;
  bool operator==(const GroupKey&) const = default;
};

struct GroupKeyHash {
  std::size_t operator()(const GroupKey& key) const {
    return std::hash<long long>()(key.cents) ^ (key.description * 0x9e3779b97f4a7c15ULL);
  }
};

// Groups by normalized description and cents. Descriptions repeat all the time, so each is
// normalized once; groups are keyed by numbers rather than by composed texts, and only those of
// two or more charges get a list (measured on the generated million-row ledger, 50 000 rows in
// six months: a composed text per row and a list per group made the grouping 90 ms, this 20).
class ChargeGrouper {
 public:
  explicit ChargeGrouper(std::size_t charges) {
    by_key_.reserve(charges);
    assigned_.reserve(charges);
  }

  void add(const SubscriptionCharge& charge) {
    const GroupKey key{normalized_id(charge.description), cents_of(std::fabs(charge.amount))};
    auto [found, added] = by_key_.try_emplace(key, sizes_.size());
    if (added) {
      sizes_.push_back(0);
      descriptions_.push_back(key.description);
    }
    ++sizes_[found->second];
    assigned_.push_back({&charge, found->second});
  }

  // The groups of two or more charges, in the order of their first charges.
  std::vector<ChargeGroup> repeated_groups() const {
    constexpr std::size_t kSingle = static_cast<std::size_t>(-1);
    std::vector<std::size_t> slot(sizes_.size(), kSingle);
    std::vector<ChargeGroup> groups;
    for (std::size_t group = 0; group < sizes_.size(); ++group) {
      if (sizes_[group] < 2) continue;
      slot[group] = groups.size();
      groups.push_back({normalized_texts_[descriptions_[group]], {}});
      groups.back().members.reserve(sizes_[group]);
    }
    for (const auto& [charge, group] : assigned_)
      if (slot[group] != kSingle) groups[slot[group]].members.push_back(charge);
    return groups;
  }

 private:
  std::size_t normalized_id(const std::string& description) {
    auto known = by_description_.find(description);
    if (known != by_description_.end()) return known->second;
    const std::string normalized = normalize_description(description);
    auto [found, added] = by_normalized_.try_emplace(normalized, normalized_texts_.size());
    if (added) normalized_texts_.push_back(normalized);
    by_description_.emplace(description, found->second);
    return found->second;
  }

  std::unordered_map<std::string, std::size_t> by_description_;
  std::unordered_map<std::string, std::size_t> by_normalized_;
  std::vector<std::string> normalized_texts_;
  std::unordered_map<GroupKey, std::size_t, GroupKeyHash> by_key_;
  std::vector<std::size_t> sizes_;         // per group
  std::vector<std::size_t> descriptions_;  // per group, into normalized_texts_
  std::vector<std::pair<const SubscriptionCharge*, std::size_t>> assigned_;
};

bool is_candidate(const SubscriptionCharge& charge, const std::string& cut_off) {
  return charge.type == "expense" && !charge.transfer_leg && charge.date >= cut_off &&
         parse_civil_date(charge.date);
}

}  // namespace

std::vector<ChargeGroup> repeated_charge_groups(const std::vector<SubscriptionCharge>& charges,
                                                const std::string& cut_off) {
  ChargeGrouper grouper(charges.size());
  for (const SubscriptionCharge& charge : charges)
    if (is_candidate(charge, cut_off)) grouper.add(charge);
  return grouper.repeated_groups();
}

}  // namespace quor
