// The currency converter: an amount between two of the converter currencies at the exchange-rate
// client's rate, with where the rate came from.
import { useEffect, useState } from 'preact/hooks';
import { DecimalField } from '../../components/DecimalField';
import { convert } from '../../api/currencyTools';
import { formatMoney } from '../../lib/money';
import { formatNumber } from '../../lib/numbers';
import { converterCurrencies } from '../../api/rates';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import { FormActions } from './FormActions';
import { type Option, ToolSelect } from './ToolChoices';
import type { ConversionResult } from '../../api/rates';

const START = { amount: '100', from: 'USD', to: 'ZAR' };

// "1 USD = 18.5000 ZAR · rates as of <date> ", the date in the user's own format ("today" for
// a same-currency answer), marked when the rate is a saved one.
function rateLine(result: ConversionResult, from: string, to: string): string {
  const date = result.fetchedAt ? new Date(result.fetchedAt).toLocaleDateString() : 'today';
  const line = `1 ${from} = ${formatNumber(result.rate, 4)} ${to} · rates as of ${date} `;
  return result.source === 'cache' ? `${line}· saved rates (offline)` : line;
}

export function ConverterTool() {
  const [form, setForm] = useState(START);
  const [codes, setCodes] = useState<Option[]>([]);
  // The answer with the currencies it was asked for.
  const [answer, setAnswer] = useState<{ result: ConversionResult; from: string; to: string }>();
  const [busy, setBusy] = useState(false);
  const [message, setMessage] = useState('');

  useEffect(() => {
    converterCurrencies().then(
      (list) => setCodes(list.map((code) => ({ value: code, label: code }))),
      (refusal) => showToast(refusalText(refusal), 'error'),
    );
  }, []);

  const set = (key: keyof typeof START) => (value: string) =>
    setForm((current) => ({ ...current, [key]: value }));

  async function run() {
    setMessage('');
    setAnswer(undefined);
    setBusy(true);
    try {
      const asked = { ...form };
      setAnswer({ result: await convert(asked.amount, asked.from, asked.to), ...asked });
    } catch (refusal) {
      setMessage(refusalText(refusal));
    } finally {
      setBusy(false);
    }
  }

  function clear() {
    setForm({ ...START, amount: '' });
    setAnswer(undefined);
    setMessage('');
  }

  return (
    <section class="tool-form tool-narrow surface">
      <h2>Convert</h2>
      <DecimalField
        label="Amount"
        placeholder="Amount"
        value={form.amount}
        onChange={set('amount')}
      />
      <div class="tool-pair-row">
        <ToolSelect label="From" options={codes} value={form.from} onChange={set('from')} />
        <ToolSelect label="To" options={codes} value={form.to} onChange={set('to')} />
      </div>
      <FormActions
        saveLabel={busy ? 'Fetching rate...' : 'Convert'}
        saving={busy}
        onSave={run}
        onClear={clear}
      />
      {message && (
        <p class="tool-message" role="alert">
          {message}
        </p>
      )}
      {answer && (
        <div class="tool-block" aria-live="polite">
          <h3>Result</h3>
          <strong class="tool-card-value figures">
            {formatMoney(answer.result.converted, answer.to)}
          </strong>
          <p class="tool-line">{rateLine(answer.result, answer.from, answer.to)}</p>
        </div>
      )}
    </section>
  );
}
