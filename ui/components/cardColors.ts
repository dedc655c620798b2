// The colours a card can be given: the new-card form's presets, the colour popover's palette,
// and the test every colour passes before it reaches a style.

export const DEFAULT_CARD_COLOR = '#3ddcff';

export const NEW_CARD_COLORS = [DEFAULT_CARD_COLOR, '#8b7bff', '#4ade80', '#fb7185', '#fbbf24'];

export const CARD_COLOR_PALETTE = [
  '#3ddcff',
  '#4ade80',
  '#f97316',
  '#ef4444',
  '#a855f7',
  '#eab308',
  '#ec4899',
  '#6366f1',
];

// The core stores only "#rrggbb"; a row written before that rule (or by hand) is drawn in the
// default colour rather than handed to a style as it is.
export function cardColor(color: string): string {
  return /^#[0-9a-f]{6}$/i.test(color) ? color : DEFAULT_CARD_COLOR;
}
