// A help box that opens under its button and closes with the button or its own close button.
import type { ComponentChildren } from 'preact';
import { useState } from 'preact/hooks';
import { CloseButton } from '../../components/CloseButton';

export function HelpBox(props: { button: string; heading: string; children: ComponentChildren }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <button
        type="button"
        class="tool-help-button"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        {props.button}
      </button>
      {open && (
        <div class="tool-help">
          <header>
            <h3>{props.heading}</h3>
            <CloseButton onClose={() => setOpen(false)} />
          </header>
          {props.children}
        </div>
      )}
    </>
  );
}
