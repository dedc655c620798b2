// A panel under the top-right buttons with a transparent layer over the rest of the window:
// a click on the layer (the page and the dock included) only closes the panel.
import type { ComponentChildren } from 'preact';
import { Icon } from '../components/icons';

export function Popover(props: {
  title: string;
  layerLabel: string;
  onClose: () => void;
  aside?: ComponentChildren;
  closeButton?: boolean;
  children: ComponentChildren;
}) {
  const titleId = `popover-${props.title.toLowerCase().replace(/\W+/g, '-')}`;
  return (
    <>
      <button
        type="button"
        class="popover-layer"
        aria-label={props.layerLabel}
        onClick={props.onClose}
      />
      <section class="popover-panel" role="dialog" aria-labelledby={titleId}>
        <header class="popover-header">
          <h2 id={titleId}>{props.title}</h2>
          {props.aside}
          {props.closeButton && (
            <button
              type="button"
              class="icon-button small"
              aria-label="Close"
              onClick={props.onClose}
            >
              <Icon name="close" size={16} />
            </button>
          )}
        </header>
        {props.children}
      </section>
    </>
  );
}
