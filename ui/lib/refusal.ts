// The text of a failure as the user reads it: the host refuses with plain text, while a failure
// in the page itself (a module that cannot load, a bug) arrives as an Error.
export function refusalText(reason: unknown): string {
  return reason instanceof Error ? reason.message : String(reason);
}

// What a page says when it could not load `what`, in place of an empty state that would claim
// there is nothing there.
export function loadFailureText(what: string, reason: unknown): string {
  return `Failed to load ${what}: ${refusalText(reason)}`;
}
