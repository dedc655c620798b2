// Enter in a form's field submits the form, in every dialog and on every page alike, whether its
// button is a form's submit button or a save button that acts on a click (`data-submit`, as
// SaveButton marks itself). A field's form is the nearest form, dialog or element marked
// `data-form` (a page's inline form) around it; its button is the one submit button of its own
// (not of a form inside it), and a form with none, or with two, takes no Enter. A disabled
// button (a save under way) takes no second Enter. A field that handles Enter itself (adding a
// category, the in-place value) has had its say; a textarea keeps Enter for its new lines.

const SUBMITS = 'button[type="submit"], [data-submit]';
const FORMS = 'form, [data-form], [role="dialog"], [role="alertdialog"]';
// The fields in which Enter submits as in a form: the text-like ones, dates and times included.
const TEXT_LIKE = new Set([
  'text',
  'search',
  'email',
  'url',
  'tel',
  'password',
  'number',
  'date',
  'time',
  'month',
  'week',
  'datetime-local',
]);

function submitButtonOf(field: HTMLElement): HTMLButtonElement | null {
  const form = field.closest(FORMS);
  if (!form) return null;
  const own = [...form.querySelectorAll<HTMLButtonElement>(SUBMITS)].filter(
    (button) => button.closest(FORMS) === form,
  );
  return own.length === 1 ? own[0] : null;
}

export function submitOnEnter(event: KeyboardEvent) {
  if (event.key !== 'Enter' || event.defaultPrevented || event.isComposing) return;
  if (event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return;
  const field = event.target;
  if (!(field instanceof HTMLInputElement) || !TEXT_LIKE.has(field.type)) return;
  const button = submitButtonOf(field);
  if (!button) return;
  event.preventDefault();
  if (!button.disabled) button.click();
}

// The keydown handler of a field whose Enter does a thing of its own (adds a name, commits an
// edit in place) rather than submit the form around it.
export function enterDoes(action: () => void) {
  return (event: KeyboardEvent) => {
    if (event.key !== 'Enter' || event.isComposing) return;
    event.preventDefault();
    action();
  };
}
