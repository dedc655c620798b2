// When the element that has the focus leaves the page (the row it stood on was deleted, the
// editor it belonged to closed), the focus falls to the document's body, and the next Tab would
// start over from the frame's top, the notifications bell. It goes to the newest open dialog
// instead, or else to the page's main area, so that Tab goes on where the user was.
export function listenForLostFocus(main: () => HTMLElement | null) {
  let focused: Element | null = null;
  const onFocusIn = (event: FocusEvent) => {
    focused = event.target as Element;
  };
  const lost = new MutationObserver(() => {
    if (document.activeElement !== document.body || !focused || focused.isConnected) return;
    focused = null;
    const dialogs = document.querySelectorAll<HTMLElement>('.dialog-panel[aria-modal="true"]');
    (dialogs[dialogs.length - 1] ?? main())?.focus({ preventScroll: true });
  });
  document.addEventListener('focusin', onFocusIn);
  lost.observe(document.body, { childList: true, subtree: true });
  return () => {
    document.removeEventListener('focusin', onFocusIn);
    lost.disconnect();
  };
}
