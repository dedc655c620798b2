// The VAT calculator: VAT added to a price or taken out of one. It keeps no scenarios; its
// figures are asked again at each of its own events (an input, a mode change, Clear).
import { useState } from 'preact/hooks';
import { formatMoney } from '../../lib/money';
import { formatNumber } from '../../lib/numbers';
import { vatBreakdown } from '../../api/tools';
import { useLatest } from '../../lib/useLatest';
import { FigureCard } from './FigureCard';
import { FormActions } from './FormActions';
import { ToolField } from './ToolField';

type Mode = 'excl' | 'incl';

const BLANK = { mode: 'excl' as Mode, amount: '', rate: '15' };

const MODES: Record<Mode, { button: string; hint: string; field: string; line: string }> = {
  excl: {
    button: 'Add VAT',
    hint:
      "Enter a price that doesn't include VAT yet - e.g. a quote or invoice line marked " +
      '"excl. VAT".',
    field: 'Amount (excl. VAT)',
    line:
      'Mode: Add VAT — the amount you entered excludes VAT; the tax is added on top to reach ' +
      'the incl. total.',
  },
  incl: {
    button: 'Remove VAT',
    hint:
      'Enter a price that already includes VAT - e.g. the sticker price on a shelf - to see ' +
      'how much of it is tax.',
    field: 'Amount (incl. VAT)',
    line:
      'Mode: Remove VAT — the amount you entered already includes VAT; the excl. amount and ' +
      'tax portion below are worked backwards from it.',
  },
};

export function VatTool(props: { currency: string }) {
  // Each event sets a new question; only the newest one's answer is shown.
  const [question, setQuestion] = useState(BLANK);
  const result = useLatest(() => vatBreakdown(question), [question]);
  const change = (key: 'amount' | 'rate') => (value: string) =>
    setQuestion((current) => ({ ...current, [key]: value }));
  const money = (amount: number) => formatMoney(amount, props.currency);
  const mode = MODES[question.mode];

  return (
    <div class="tool-layout">
      <section class="tool-form surface">
        <h2>VAT Calculator</h2>
        <div class="tool-toggle" role="group" aria-label="VAT mode">
          {(Object.keys(MODES) as Mode[]).map((key) => (
            <button
              key={key}
              type="button"
              aria-pressed={question.mode === key}
              onClick={() => setQuestion((current) => ({ ...current, mode: key }))}
            >
              {MODES[key].button}
            </button>
          ))}
        </div>
        <p class="tool-note">{mode.hint}</p>
        <ToolField
          label={mode.field}
          placeholder="e.g. 100"
          value={question.amount}
          onChange={change('amount')}
        />
        <ToolField
          label="VAT Rate (%)"
          value={question.rate}
          note={
            "South Africa's standard rate is 15% - defaulted here, but editable for zero-rated " +
            'items or other countries.'
          }
          onChange={change('rate')}
        />
        <FormActions onClear={() => setQuestion({ ...BLANK })} />
      </section>
      <section class="tool-result surface">
        <h2>Breakdown</h2>
        {result ? (
          <>
            <p class="tool-line">{mode.line}</p>
            <div class="tool-cards">
              <FigureCard
                label="Excl. VAT"
                value={money(result.excl)}
                caption="The price before tax."
              />
              <FigureCard
                label={`VAT (${formatNumber(result.rate, 0, 4)}%)`}
                value={money(result.vat)}
                caption="The tax portion."
              />
              <FigureCard
                label="Incl. VAT"
                value={money(result.incl)}
                caption="The full price, tax included - what you'd actually pay."
              />
            </div>
          </>
        ) : (
          <p class="tool-placeholder">Enter an amount to see the VAT breakdown.</p>
        )}
      </section>
    </div>
  );
}
