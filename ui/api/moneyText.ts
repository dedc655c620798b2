// What a money field holds, as the core reads it (src/core/money/money_text.h: the decimal
// comma, thousands groups, the largest amount). The pages never read a field's text themselves:
// the shared filter (decimalInput.ts) only keeps the characters the reading needs.
import { commandsOf } from '../lib/bridge';
import { useLatest } from '../lib/useLatest';

export type MoneyTextCommands = {
  'plugin:data|parse_money_text': { args: { text: string }; result: number | null };
  'plugin:data|parse_positive_amount': { args: { text: string }; result: number | null };
};

const { invoke } = commandsOf<MoneyTextCommands>();

// The number typed, or null for an empty field or a text that is no number; rejects with
// "Amount is too large." beyond the largest amount.
export function parseMoneyText(text: string): Promise<number | null> {
  return invoke('plugin:data|parse_money_text', { text });
}

// The number typed when it is above 0, else null; rejects as parseMoneyText does.
export function parsePositiveAmount(text: string): Promise<number | null> {
  return invoke('plugin:data|parse_positive_amount', { text });
}

// A field's number for the figures that follow it as it is typed: null while the field is
// empty (or the core has not answered yet), NaN when its text is no number or too large.
export function useFieldNumber(text: string): number | null {
  return useLatest(async () => {
    if (text.trim() === '') return null;
    const value = await parseMoneyText(text).catch(() => null);
    return value ?? NaN;
  }, [text]);
}
