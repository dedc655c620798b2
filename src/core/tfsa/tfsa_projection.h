#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quor {

// The growth chart's fields as typed: `rate` (annual per cent) and `monthly` (the amount paid
// in every month) count 0 when empty, not a number or below 0; `frequency` is "daily",
// "monthly" or "annually" (any other is refused).
struct TfsaProjectionForm {
  double principal = 0;
  std::string rate;
  std::string frequency;
  std::string monthly;
};

struct ProjectionPoint {
  std::string_view label;
  double years = 0;
  double value = 0;
};

// The fields as read, and the balance at each projection horizon, compounding as chosen.
struct TfsaProjection {
  double rate = 0;
  double monthly = 0;
  std::vector<ProjectionPoint> points;
};

// Whatever the compounding, the monthly amount goes in twelve times a year: per period it is
// the monthly amount, twelve times it once a year, or twelve 365ths of it every day.
TfsaProjection tfsa_projection(const TfsaProjectionForm& form);

}  // namespace quor
