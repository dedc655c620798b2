// The modal that manages one list of the user's own names (stores, card types, purposes): a field
// with "Add" (Enter does the same) and the stored entries in order, each with "Remove". Every
// add and remove is stored at once by the caller; the built-in entries are never listed.
import { useState } from 'preact/hooks';
import { useWriteGuard } from '../lib/saving';
import type { IconName } from './icons';
import { DialogHeader, Modal } from './Modal';
import { useFocusOnOpen } from './useFocusOnOpen';
import './ManageListDialog.css';
import { enterDoes } from './enterSubmits';

export interface ManageListProps {
  title: string;
  icon: IconName;
  placeholder: string;
  // Shown in place of the list while it has no entry; nothing when left out.
  emptyText?: string;
  entries: readonly string[];
  // Called with the text as typed, never a blank one; the field is emptied first. The buttons
  // wait for the answer of the one called.
  onAdd: (text: string) => Promise<unknown> | void;
  onRemove: (entry: string) => Promise<unknown> | void;
  onClose: () => void;
}

export function ManageListDialog(props: ManageListProps) {
  const [text, setText] = useState('');
  const field = useFocusOnOpen<HTMLInputElement>();
  const titleId = `manage-${props.title.toLowerCase().replace(/\W+/g, '-')}`;

  const writing = useWriteGuard();

  const add = () =>
    writing.run(async () => {
      if (text.trim() === '') return;
      setText('');
      await props.onAdd(text);
    });

  return (
    <Modal class="manage-list" dimLabel="Close" labelledBy={titleId} onClose={props.onClose}>
      <DialogHeader
        titleId={titleId}
        title={props.title}
        icon={props.icon}
        onClose={props.onClose}
      />
      <div class="manage-list-add">
        <input
          ref={field}
          type="text"
          class="manage-list-field"
          placeholder={props.placeholder}
          value={text}
          onInput={(event) => setText(event.currentTarget.value)}
          onKeyDown={enterDoes(add)}
        />
        <button
          type="button"
          class="manage-list-add-button"
          disabled={writing.busy}
          onClick={add}
        >
          Add
        </button>
      </div>
      {props.entries.length === 0 && props.emptyText ? (
        <p class="manage-list-empty">{props.emptyText}</p>
      ) : (
        <ul class="manage-list-entries">
          {props.entries.map((entry, index) => (
            <li key={`${index}-${entry}`}>
              <span class="manage-list-name">{entry}</span>
              <button
                type="button"
                class="manage-list-remove"
                disabled={writing.busy}
                onClick={() => writing.run(async () => void (await props.onRemove(entry)))}
              >
                Remove
              </button>
            </li>
          ))}
        </ul>
      )}
    </Modal>
  );
}
