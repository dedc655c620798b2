// A panel under the top-right buttons with a transparent layer over the rest of the window:
// a click on the layer (the page and the dock included) only closes the panel, as Escape does.
import type { ComponentChildren } from 'preact';
import { Backdrop } from '../components/Backdrop';
import { CloseButton } from '../components/CloseButton';
import { useModal } from '../components/useModal';

export function Popover(props: {
  title: string;
  layerLabel: string;
  onClose: () => void;
  aside?: ComponentChildren;
  closeButton?: boolean;
  children: ComponentChildren;
}) {
  useModal(props.onClose, { closeOnEscape: true });
  const titleId = `popover-${props.title.toLowerCase().replace(/\W+/g, '-')}`;
  return (
    <>
      <Backdrop label={props.layerLabel} onClose={props.onClose} />
      <section class="popover-panel" role="dialog" aria-labelledby={titleId}>
        <header class="popover-header">
          <h2 id={titleId}>{props.title}</h2>
          {props.aside}
          {props.closeButton && <CloseButton onClose={props.onClose} />}
        </header>
        {props.children}
      </section>
    </>
  );
}
