// Counts shown with thousands separators (loyalty points, points per Rand).
const grouped = new Intl.NumberFormat('en-US', { maximumFractionDigits: 2 });

export function formatCount(value: number): string {
  return grouped.format(value);
}

// A stored value as a form field's text: empty for none.
export function fieldText(value: string | number | null): string {
  return value === null ? '' : String(value);
}

// A share in per cent as the distribution previews print it: two decimals at most, no
// trailing zeros (12.5, 33.33, 20).
export function percentFigure(value: number): string {
  return String(Math.round(value * 100) / 100);
}
