// The Security card: setting, changing and removing the PIN. The core checks each form in its
// fixed order and answers the message to show; the frame hears of a PIN set or removed.
import { useLayoutEffect, useRef, useState } from 'preact/hooks';
import { focusFirstField } from '../../components/Modal';
import { announcePinChange, changePinForm, removePinForm, setPinForm } from '../../api/pin';
import { couldNotSave } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import { type CardMemory, useKeptState } from './cardMemory';
import { PinField } from './PinField';

type PinMode = 'idle' | 'set' | 'change' | 'remove';

interface PinForm {
  mode: PinMode;
  current: string;
  next: string;
  confirm: string;
  error: string;
}

const IDLE: PinForm = { mode: 'idle', current: '', next: '', confirm: '', error: '' };

type FormMode = Exclude<PinMode, 'idle'>;

interface PinFieldSpec {
  key: 'current' | 'next' | 'confirm';
  label: string;
  placeholder: string;
}

// Each form's fields, in order, and the label of the button that submits it.
const FORMS: Record<FormMode, { submit: string; fields: PinFieldSpec[] }> = {
  set: {
    submit: 'Save PIN',
    fields: [
      { key: 'next', label: 'New PIN', placeholder: '4-8 digits' },
      { key: 'confirm', label: 'Confirm PIN', placeholder: 'Repeat PIN' },
    ],
  },
  change: {
    submit: 'Change PIN',
    fields: [
      { key: 'current', label: 'Current PIN', placeholder: 'Current PIN' },
      { key: 'next', label: 'New PIN', placeholder: '4-8 digits' },
      { key: 'confirm', label: 'Confirm New PIN', placeholder: 'Repeat new PIN' },
    ],
  },
  remove: {
    submit: 'Remove PIN',
    fields: [{ key: 'current', label: 'Enter current PIN to remove', placeholder: 'Current PIN' }],
  },
};

export function SecurityCard(props: {
  memory: CardMemory;
  pinEnabled: boolean;
  onPinEnabled: (enabled: boolean) => void;
}) {
  const [form, setForm] = useKeptState(props.memory, 'security.form', IDLE);
  const [checking, setChecking] = useState(false);
  const open = (mode: PinMode) => setForm({ ...IDLE, mode });
  // A form that opens takes the keys at once in its first field.
  const formElement = useRef<HTMLFormElement>(null);
  useLayoutEffect(() => focusFirstField(formElement.current), [form.mode]);

  // Runs a form's check; a message stays on the error line, a success closes the form.
  async function submit(check: () => Promise<string | null>, succeeded: () => void) {
    setChecking(true);
    setForm((now) => ({ ...now, error: '' }));
    try {
      const message = await check();
      if (message) {
        setForm((now) => ({ ...now, error: message }));
        return;
      }
      setForm(IDLE);
      succeeded();
    } catch (refusal) {
      couldNotSave(refusal);
    } finally {
      setChecking(false);
    }
  }

  const save = () =>
    submit(
      () => setPinForm(form.next, form.confirm),
      () => {
        props.onPinEnabled(true);
        announcePinChange();
        showToast('PIN set');
      },
    );
  // A PIN is still set after a change, so the frame needs no word of it.
  const change = () =>
    submit(
      () => changePinForm(form.current, form.next, form.confirm),
      () => showToast('PIN changed'),
    );
  const remove = () =>
    submit(
      () => removePinForm(form.current),
      () => {
        props.onPinEnabled(false);
        announcePinChange();
        showToast('PIN removed');
      },
    );

  const submits: Record<FormMode, () => void> = { set: save, change, remove };

  // The open form: its fields, its error line, its buttons; Enter in a field submits it.
  function pinForm(mode: FormMode) {
    const { submit, fields } = FORMS[mode];
    return (
      <form
        ref={formElement}
        class="settings-pin-form"
        onSubmit={(event) => {
          event.preventDefault();
          if (!checking) submits[mode]();
        }}
      >
        {fields.map((field) => (
          <PinField
            key={field.key}
            label={field.label}
            placeholder={field.placeholder}
            value={form[field.key]}
            onDigits={(digits) => setForm((now) => ({ ...now, [field.key]: digits }))}
          />
        ))}
        {form.error && (
          <p class="settings-error" role="alert">
            {form.error}
          </p>
        )}
        <div class="settings-buttons">
          <button type="submit" class="settings-button primary" disabled={checking}>
            {submit}
          </button>
          <button type="button" class="settings-button" onClick={() => setForm(IDLE)}>
            Cancel
          </button>
        </div>
      </form>
    );
  }

  return (
    <>
      <p class="settings-card-text">Lock QUOR with a PIN to prevent unauthorized access.</p>
      {form.mode === 'idle' && props.pinEnabled && (
        <div class="settings-pin-idle">
          <p class="settings-pin-active">PIN is active</p>
          <div class="settings-buttons">
            <button type="button" class="settings-button" onClick={() => open('change')}>
              Change PIN
            </button>
            <button type="button" class="settings-button danger" onClick={() => open('remove')}>
              Remove PIN
            </button>
          </div>
        </div>
      )}
      {form.mode === 'idle' && !props.pinEnabled && (
        <div class="settings-pin-idle">
          <button type="button" class="settings-button primary" onClick={() => open('set')}>
            Set PIN
          </button>
          <p class="settings-note">Optional — lock the app on startup and after inactivity</p>
        </div>
      )}
      {form.mode !== 'idle' && pinForm(form.mode)}
    </>
  );
}
