// A row of a list ordered by dragging: its handle starts the drag, entering it makes it the
// target; the dragged row is dimmed and the target lit.
import type { ComponentChildren } from 'preact';
import { Icon } from '../../components/icons';
import type { Drag, DragOrder } from './useDragOrder';

function dragClass(drag: Drag | null, id: number): string {
  if (!drag) return '';
  if (drag.id === id) return ' is-dragged';
  return drag.over === id ? ' is-drop-target' : '';
}

export function DragRow(props: {
  id: number;
  class: string;
  order: DragOrder;
  children: ComponentChildren;
}) {
  const { id, order } = props;
  return (
    <li
      class={`dash-row ${props.class}${dragClass(order.drag, id)}`}
      data-id={id}
      onMouseEnter={() => order.enter(id)}
    >
      <span
        class="drag-handle"
        title="Drag to reorder"
        aria-label="Drag to reorder"
        onMouseDown={(event) => {
          event.preventDefault();
          order.start(id);
        }}
      >
        <Icon name="grip" size={14} />
      </span>
      <div class="row-main">{props.children}</div>
    </li>
  );
}
