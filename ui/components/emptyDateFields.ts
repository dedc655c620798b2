// An empty date field looks empty. Left alone, the window's date field shows today's date in
// faint blue while it holds nothing, and beside "leave blank for all" a blank date looked set.
// Every date field the pages draw is marked while its value is empty, and the theme hides the
// parts of a marked field that has no focus (while it has the focus, they show where the keys go).
// The pages' date fields are all bound to a value, so the mark follows each render.
import { options, type VNode } from 'preact';

export function markEmptyDateFields() {
  const next = options.vnode;
  options.vnode = (vnode: VNode) => {
    if (vnode.type === 'input') {
      const props = vnode.props as { type?: string; value?: unknown; 'data-empty'?: string };
      if (props.type === 'date') props['data-empty'] = props.value ? undefined : '';
    }
    next?.(vnode);
  };
}
