// Counts shown with thousands separators (loyalty points, points per Rand).
const grouped = new Intl.NumberFormat('en-US', { maximumFractionDigits: 2 });

export function formatCount(value: number): string {
  return grouped.format(value);
}
