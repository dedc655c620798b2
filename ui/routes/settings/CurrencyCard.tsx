// The Currency card: the display currency, with a preview of a sample amount in it. Changing it
// relabels every amount; nothing stored is converted.
import { useEffect, useRef, useState } from 'preact/hooks';
import { setSetting } from '../../api/settings';
import { CURRENCIES, formatMoney } from '../../lib/money';
import { couldNotSave } from '../../lib/saving';
import { showToast } from '../../lib/toast';

const SAVED_SHOWN_MS = 1800;
const PREVIEW_AMOUNT = 1234.5;

export function CurrencyCard(props: {
  currency: string;
  // False until the page has read its settings.
  ready: boolean;
  loadFailure: string | null;
  onCurrency: (code: string) => void;
}) {
  const [saved, setSaved] = useState(false);
  const savedTimer = useRef(0);
  useEffect(() => () => window.clearTimeout(savedTimer.current), []);

  async function choose(code: string) {
    const before = props.currency;
    props.onCurrency(code);
    try {
      await setSetting('currency', code);
    } catch (refusal) {
      props.onCurrency(before);
      couldNotSave(refusal);
      return;
    }
    setSaved(true);
    window.clearTimeout(savedTimer.current);
    savedTimer.current = window.setTimeout(() => setSaved(false), SAVED_SHOWN_MS);
    showToast('Currency updated');
  }

  return (
    <>
      <p class="settings-card-text">
        Controls how amounts are formatted everywhere in QUOR, including symbol, decimal, and
        grouping conventions.
      </p>
      {props.loadFailure && (
        <p class="settings-error" role="alert">
          Couldn't load your settings: {props.loadFailure}
        </p>
      )}
      {props.ready && (
        <div class="settings-currency">
          <select
            class="settings-field"
            aria-label="Currency"
            value={props.currency}
            onChange={(event) => choose(event.currentTarget.value)}
          >
            {CURRENCIES.map((currency) => (
              <option key={currency.code} value={currency.code}>
                {currency.label}
              </option>
            ))}
          </select>
          <p class="settings-preview">
            Preview: <span class="figures">{formatMoney(PREVIEW_AMOUNT, props.currency)}</span>
            {saved && <span class="settings-saved">Saved</span>}
          </p>
        </div>
      )}
    </>
  );
}
