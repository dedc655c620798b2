// An editor in place on a page, a small form: like a dialog, Enter in its fields presses its
// button marked `data-submit` (enterSubmits.ts) and Escape cancels it as its Cancel does.
import type { ComponentChildren } from 'preact';
import { useModal } from './useModal';

export function InlineForm(props: {
  class: string;
  // Its name for assistive technology, when its fields do not tell what it edits.
  label?: string;
  onCancel: () => void;
  children: ComponentChildren;
}) {
  useModal(props.onCancel, { closeOnEscape: true });
  return (
    <div
      class={props.class}
      role={props.label ? 'group' : undefined}
      aria-label={props.label}
      data-form
    >
      {props.children}
    </div>
  );
}
