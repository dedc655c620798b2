// The PIN service lives in the core; the hash and salt never reach the pages. A failed
// settings access rejects with its text.
import { commandsOf } from '../lib/bridge';
import type { NoArgs } from './answers';

export type PinCommands = {
  'plugin:pin|is_pin_set': { args: NoArgs; result: boolean };
  'plugin:pin|verify_pin': { args: { pin: string }; result: boolean };
  'plugin:pin|set_pin': { args: { pin: string }; result: null };
  'plugin:pin|change_pin': { args: { oldPin: string; newPin: string }; result: boolean };
  'plugin:pin|remove_pin': { args: { pin: string }; result: boolean };
  'plugin:pin|set_pin_form': {
    args: { newPin: string; confirmPin: string };
    result: { checkMessage: string | null };
  };
  'plugin:pin|change_pin_form': {
    args: { currentPin: string; newPin: string; confirmPin: string };
    result: { checkMessage: string | null };
  };
  'plugin:pin|remove_pin_form': {
    args: { currentPin: string };
    result: { checkMessage: string | null };
  };
};

const { invoke } = commandsOf<PinCommands>();

export const PIN_MAX_DIGITS = 8;
export const PIN_MIN_DIGITS = 4;

// What a PIN field keeps of its text: the digits, in order, at most eight.
export function pinDigits(text: string): string {
  return text.replace(/\D/g, '').slice(0, PIN_MAX_DIGITS);
}

export function isPinSet(): Promise<boolean> {
  return invoke('plugin:pin|is_pin_set');
}

export function verifyPin(pin: string): Promise<boolean> {
  return invoke('plugin:pin|verify_pin', { pin });
}

// Draws a new salt and stores the PIN's hash with it. Refused with "PIN must be 4 to 8
// digits" for any other text.
export function setPin(pin: string): Promise<null> {
  return invoke('plugin:pin|set_pin', { pin });
}

// False, changing nothing, when the old PIN is wrong.
export function changePin(oldPin: string, newPin: string): Promise<boolean> {
  return invoke('plugin:pin|change_pin', { oldPin, newPin });
}

// False, removing nothing, when the PIN is wrong.
export function removePin(pin: string): Promise<boolean> {
  return invoke('plugin:pin|remove_pin', { pin });
}

// The Security card's forms: the core checks the typed fields in a fixed order and answers the
// first failing check's message, or null once the PIN was written.

export async function setPinForm(newPin: string, confirmPin: string): Promise<string | null> {
  return (await invoke('plugin:pin|set_pin_form', { newPin, confirmPin })).checkMessage;
}

export async function changePinForm(
  currentPin: string,
  newPin: string,
  confirmPin: string,
): Promise<string | null> {
  return (await invoke('plugin:pin|change_pin_form', { currentPin, newPin, confirmPin }))
    .checkMessage;
}

export async function removePinForm(currentPin: string): Promise<string | null> {
  return (await invoke('plugin:pin|remove_pin_form', { currentPin })).checkMessage;
}

// Tells the frame that a PIN was set or removed, so that it starts or stops locking.
export function announcePinChange(): void {
  window.dispatchEvent(new Event('pin-changed'));
}
