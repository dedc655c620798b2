// Counts shown with thousands separators (loyalty points, points per Rand).
const grouped = new Intl.NumberFormat('en-US', { maximumFractionDigits: 2 });

export function formatCount(value: number): string {
  return grouped.format(value);
}

// A number field's value: null when it is empty, NaN when its text is not a number.
export function fieldNumber(text: string): number | null {
  return text.trim() === '' ? null : Number(text);
}

// A share in per cent as the distribution previews print it: two decimals at most, no
// trailing zeros (12.5, 33.33, 20).
export function percentFigure(value: number): string {
  return String(Math.round(value * 100) / 100);
}
