// The focus stays inside a region: an open dialog, the lock screen, the window's page. Tab past
// the region's last control, or Shift+Tab before its first, would otherwise move the focus out of
// the web view, which the page takes as the window losing the focus (and a PIN locks at once).
// An invisible stop at each end of the region takes the focus instead and hands it round to the
// other end. Only the stops act: Tab keeps its own way between controls, the parts of a date
// field included.

const CONTROLS =
  'a[href], button, input:not([type="hidden"]), select, textarea, [tabindex], [contenteditable="true"]';

// The controls of a region that Tab reaches, in document order.
export function tabStops(region: Element): HTMLElement[] {
  return [...region.querySelectorAll<HTMLElement>(CONTROLS)].filter(
    (control) =>
      !control.classList.contains('focus-edge') &&
      control.tabIndex >= 0 &&
      !(control as HTMLButtonElement).disabled &&
      control.closest('[inert]') === null &&
      control.getClientRects().length > 0,
  );
}

function handRound(edge: HTMLElement, from: EventTarget | null, end: 'start' | 'end') {
  const region = edge.parentElement;
  if (!region) return;
  const stops = tabStops(region);
  // Coming from inside, the focus was leaving the region: it goes round to the other end. Coming
  // from outside, from nothing or from the region itself (a dialog's panel), it enters here.
  const leaving = from instanceof Node && from !== edge && from !== region && region.contains(from);
  const first = (end === 'start') !== leaving;
  const target = first ? stops[0] : stops.at(-1);
  if (target) target.focus();
  else region.focus();
}

export function FocusEdge(props: { end: 'start' | 'end' }) {
  return (
    <span
      class="focus-edge"
      tabIndex={0}
      aria-hidden="true"
      onFocus={(event) => handRound(event.currentTarget, event.relatedTarget, props.end)}
    />
  );
}
