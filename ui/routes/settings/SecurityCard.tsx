// The Security card: setting, changing and removing the PIN. The core checks each form in its
// fixed order and answers the message to show; the frame hears of a PIN set or removed.
import type { ComponentChildren } from 'preact';
import { useState } from 'preact/hooks';
import { announcePinChange, changePinForm, removePinForm, setPinForm } from '../../lib/pin';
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

export function SecurityCard(props: {
  memory: CardMemory;
  pinEnabled: boolean;
  onPinEnabled: (enabled: boolean) => void;
}) {
  const [form, setForm] = useKeptState(props.memory, 'security.form', IDLE);
  const [checking, setChecking] = useState(false);
  const open = (mode: PinMode) => setForm({ ...IDLE, mode });
  const typed = (field: 'current' | 'next' | 'confirm') => (digits: string) =>
    setForm((now) => ({ ...now, [field]: digits }));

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

  // A form's fields, its error line, and its buttons; Enter in a field presses the first one.
  const pinForm = (label: string, run: () => void, fields: ComponentChildren) => (
    <form
      class="settings-pin-form"
      onSubmit={(event) => {
        event.preventDefault();
        if (!checking) run();
      }}
    >
      {fields}
      {form.error && (
        <p class="settings-error" role="alert">
          {form.error}
        </p>
      )}
      <div class="settings-buttons">
        <button type="submit" class="settings-button primary" disabled={checking}>
          {label}
        </button>
        <button type="button" class="settings-button" onClick={() => setForm(IDLE)}>
          Cancel
        </button>
      </div>
    </form>
  );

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
      {form.mode === 'set' &&
        pinForm(
          'Save PIN',
          save,
          <>
            <PinField
              label="New PIN"
              placeholder="4-8 digits"
              value={form.next}
              onDigits={typed('next')}
            />
            <PinField
              label="Confirm PIN"
              placeholder="Repeat PIN"
              value={form.confirm}
              onDigits={typed('confirm')}
            />
          </>,
        )}
      {form.mode === 'change' &&
        pinForm(
          'Change PIN',
          change,
          <>
            <PinField
              label="Current PIN"
              placeholder="Current PIN"
              value={form.current}
              onDigits={typed('current')}
            />
            <PinField
              label="New PIN"
              placeholder="4-8 digits"
              value={form.next}
              onDigits={typed('next')}
            />
            <PinField
              label="Confirm New PIN"
              placeholder="Repeat new PIN"
              value={form.confirm}
              onDigits={typed('confirm')}
            />
          </>,
        )}
      {form.mode === 'remove' &&
        pinForm(
          'Remove PIN',
          remove,
          <PinField
            label="Enter current PIN to remove"
            placeholder="Current PIN"
            value={form.current}
            onDigits={typed('current')}
          />,
        )}
    </>
  );
}
