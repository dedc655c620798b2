// "New Card / Account": the form of a new card inside the dashboard's dialog host. The core
// checks the fields as typed and writes the card with all its details at once; a failed check
// shows its message, a failed save "Couldn't save: <message>", and the form stays as it is.
// The form lives here and opens with its defaults, so typing renders only this dialog.
import { useState } from 'preact/hooks';
import { createCard } from '../../api/cardEditing';
import { showToast } from '../../lib/toast';
import { ColorRow } from './ColorRow';
import { NewCardDetails } from './NewCardDetails';
import { NEW_CARD_DEFAULTS, type NewCardPatch } from './newCardForm';
import { useWriteGuard } from '../../lib/saving';
import type { CustomCardLists, NewCardFields } from '../../api/cardEditing';

export interface NewAccountProps {
  lists: CustomCardLists;
  onSaveColor: (color: string) => void;
  onRemoveColor: (color: string) => void;
  onCreated: () => void;
}

function SegmentButtons(props: { segment: string; patch: NewCardPatch }) {
  const choices = [
    ['personal', 'Personal'],
    ['business', 'Business'],
  ] as const;
  return (
    <div class="segment-buttons" role="group" aria-label="Segment">
      {choices.map(([value, label]) => (
        <button
          key={value}
          type="button"
          class={props.segment === value ? 'is-chosen' : undefined}
          aria-pressed={props.segment === value}
          onClick={() => props.patch({ segment: value })}
        >
          {label}
        </button>
      ))}
    </div>
  );
}

export function NewAccountDialog(props: NewAccountProps) {
  const { lists } = props;
  const [form, setForm] = useState<NewCardFields>(NEW_CARD_DEFAULTS);
  const [message, setMessage] = useState('');
  const guard = useWriteGuard();
  const saving = guard.busy;
  const patch: NewCardPatch = (change) => setForm((now) => ({ ...now, ...change }));

  // One write at a time, until its answer and what it triggers have arrived.
  const submit = () => guard.run(submitForm);

  async function submitForm() {
    setMessage('');
    try {
      const checkMessage = await createCard(form);
      if (checkMessage) setMessage(checkMessage);
      else props.onCreated();
    } catch (refusal) {
      setMessage(`Couldn't save: ${String(refusal)}`);
      showToast('Failed to add card', 'error');
    }
  }

  return (
    <form
      class="new-card"
      onSubmit={(event) => {
        event.preventDefault();
        submit();
      }}
    >
      <h2 id="host-title">New Card / Account</h2>
      <input
        type="text"
        class="dash-field"
        placeholder="Card name (e.g. FNB Cheque)"
        aria-label="Card name"
        value={form.name}
        onInput={(event) => patch({ name: event.currentTarget.value })}
      />
      <div class="field-pair">
        <select
          class="dash-field"
          title="Account type - add or remove custom types from the rail icon"
          aria-label="Account type"
          value={form.type}
          onChange={(event) => patch({ type: event.currentTarget.value })}
        >
          {lists.accountTypes.merged.map((type) => (
            <option key={type.value} value={type.value}>
              {type.label}
            </option>
          ))}
        </select>
        <select
          class="dash-field"
          title="What this account is for (optional) - add or remove custom purposes from the rail icon"
          aria-label="Purpose"
          value={form.purpose}
          onChange={(event) => patch({ purpose: event.currentTarget.value })}
        >
          <option value="">No purpose</option>
          {lists.purposes.merged.map((purpose) => (
            <option key={purpose.value} value={purpose.value}>
              {purpose.label}
            </option>
          ))}
        </select>
      </div>
      <SegmentButtons segment={form.segment} patch={patch} />
      <NewCardDetails form={form} patch={patch} />
      <ColorRow
        color={form.color}
        saved={lists.colors}
        onChoose={(color) => patch({ color })}
        onSave={props.onSaveColor}
        onRemoveSaved={props.onRemoveColor}
      />
      {message && (
        <p class="host-message" role="alert">
          {message}
        </p>
      )}
      <button type="submit" class="dash-primary" disabled={saving}>
        Add Card
      </button>
    </form>
  );
}
