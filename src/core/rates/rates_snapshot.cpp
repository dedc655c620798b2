/*
 * Turns snapshots into saved JSON and back, tells their age, and works out rates between two
 * currencies from the rates of one base. Saved text is checked for shape only; the single rates
 * are judged when a pair is asked for. Callers test a pair with has_usable_rate before they call
 * cross_rate, which relies on it.
 */
#include "core/rates/rates_snapshot.h"
#include "core/command/bounded_json.h"

#include <cassert>

namespace quor::finance {
namespace {

// The snapshot's rate for `code` when it is a number above 0.
std::optional<double> positive_rate(const RatesSnapshot& snapshot, std::string_view code) {
  auto found = snapshot.rates.find(std::string(code));
  if (found == snapshot.rates.end() || !found->is_number()) return std::nullopt;
  double rate = found->get<double>();
  // Written as a negation so that NaN is refused along with 0 and negative numbers. A rate of 0
  // would otherwise end up as a divisor.
  if (!(rate > 0)) return std::nullopt;
  return rate;
}

}  // namespace

Json to_json(const RatesSnapshot& snapshot) {
  return Json{{"base", snapshot.base},
              {"rates", snapshot.rates},
              {"fetchedAt", snapshot.fetched_at},
              {"asOf", snapshot.as_of}};
}

std::optional<RatesSnapshot> read_rates_snapshot(std::string_view stored) {
  Json value = parse_bounded_json(stored);
  // Also catches text that is not JSON at all, since a failed parse is not an object.
  if (!value.is_object()) return std::nullopt;
  auto base = value.find("base");
  auto rates = value.find("rates");
  auto fetched_at = value.find("fetchedAt");
  if (base == value.end() || !base->is_string()) return std::nullopt;
  if (rates == value.end() || !rates->is_object()) return std::nullopt;
  if (fetched_at == value.end() || !fetched_at->is_string()) return std::nullopt;
  auto as_of = value.find("asOf");
  // `asOf` is the one optional field: a snapshot without it is still valid and gets "".
  return RatesSnapshot{
      base->get<std::string>(), *rates, fetched_at->get<std::string>(),
      as_of != value.end() && as_of->is_string() ? as_of->get<std::string>() : std::string()};
}

std::optional<InstantMs> snapshot_age(const RatesSnapshot& snapshot, InstantMs now) {
  std::optional<InstantMs> fetched = parse_iso_instant(snapshot.fetched_at);
  if (!fetched) return std::nullopt;
  // Negative when the clock stands before the time of the fetch.
  return now - *fetched;
}

bool has_usable_rate(const RatesSnapshot& snapshot, std::string_view from, std::string_view to) {
  if (from == to) return true;
  // The base needs no entry of its own in the rates; only the other currency is looked up.
  if (snapshot.base == from) return positive_rate(snapshot, to).has_value();
  if (snapshot.base == to) return positive_rate(snapshot, from).has_value();
  return positive_rate(snapshot, from) && positive_rate(snapshot, to);
}

double cross_rate(const RatesSnapshot& snapshot, std::string_view from, std::string_view to) {
  // The assert is gone in builds with NDEBUG, and reading an empty optional is then undefined, so
  // the check is the caller's duty.
  assert(from != to && has_usable_rate(snapshot, from, to));
  if (snapshot.base == from) return *positive_rate(snapshot, to);
  if (snapshot.base == to) return 1 / *positive_rate(snapshot, from);
  // With base USD, ZAR 18.5 and EUR 0.92, ZAR to EUR is 0.92 / 18.5, about 0.0497, while ZAR to
  // USD takes the branch above as 1 / 18.5, about 0.0541.
  return *positive_rate(snapshot, to) / *positive_rate(snapshot, from);
}

}  // namespace quor::finance
