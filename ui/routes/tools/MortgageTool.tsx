// The mortgage calculator: the bond's payment and interest, and what an extra monthly payment
// saves.
import { formatMoney } from '../../lib/money';
import { formatNumber, formatPercent } from '../../lib/numbers';
import { type MortgageBreakdown, mortgageBreakdown } from '../../api/tools';
import { useLatest } from '../../lib/useLatest';
import { FigureCard } from './FigureCard';
import { ScenarioPanels } from './ScenarioPanels';
import { type FieldSpec, FieldList } from './ToolField';
import type { ScenarioStore } from './useScenarios';
import { useScenarioForm } from './useScenarioForm';

const BLANK = { name: '', price: '', deposit: '', rate: '', term: '', extra: '' };

const FIELDS: readonly FieldSpec<keyof typeof BLANK>[] = [
  { key: 'price', label: 'Property Price', placeholder: 'e.g. 1200000' },
  { key: 'deposit', label: 'Deposit Amount', placeholder: 'e.g. 120000' },
  { key: 'rate', label: 'Interest Rate (%)', placeholder: 'e.g. 11.75' },
  { key: 'term', label: 'Bond Term (years)', placeholder: 'e.g. 20' },
  {
    key: 'extra',
    label: 'Extra Monthly Payment (optional)',
    placeholder: 'e.g. 500',
    note: 'Any extra amount paid monthly on top of the minimum shortens your bond.',
  },
];

function plural(count: number, unit: string): string {
  return `${count} ${unit}${count === 1 ? '' : 's'}`;
}

function timeSaved(years: number, months: number): string {
  const parts = [years > 0 ? plural(years, 'year') : '', months > 0 ? plural(months, 'month') : ''];
  return parts.filter(Boolean).join(' ') || '< 1 month';
}

function Breakdown(props: { result: MortgageBreakdown; money: (amount: number) => string }) {
  const { result: r, money } = props;
  const term = formatNumber(r.termYears, 0, 4);
  const withExtra = r.paymentWithExtra !== null;
  return (
    <>
      <div class="tool-cards">
        {withExtra ? (
          <FigureCard label="Monthly Payment (with extra)" value={money(r.paymentWithExtra ?? 0)} />
        ) : (
          <FigureCard label="Monthly Payment (without extra)" value={money(r.payment)} />
        )}
        <FigureCard
          label="Bond Amount"
          value={money(r.bondAmount)}
          caption="Price minus deposit."
        />
        <FigureCard
          label="Deposit"
          value={formatPercent(r.depositPercent, 1)}
          caption="Of the property price."
        />
        <FigureCard
          label="Total Interest Paid"
          value={money(withExtra ? (r.interestWithExtra ?? 0) : r.interestWithoutExtra)}
          caption={withExtra ? 'With your extra payments.' : 'Over the full term.'}
        />
      </div>
      {withExtra && (
        <div class="tool-block">
          <h3>With Extra Payments</h3>
          <div class="tool-cards">
            <FigureCard label="Interest Saved" value={money(r.interestSaved)} tone="positive" />
            <FigureCard
              label="Time Saved"
              value={timeSaved(r.yearsSaved, r.remMonths)}
              tone="positive"
            />
            <FigureCard
              label="Total Cost Comparison"
              value={`${money(r.totalWithoutExtra)} → ${money(r.totalWithExtra ?? 0)}`}
              caption={
                `Without extras you'd pay back ${money(r.totalWithoutExtra)} over ${term} ` +
                `years; with them, ${money(r.totalWithExtra ?? 0)} over less time.`
              }
            />
          </div>
        </div>
      )}
      <p class="tool-line">
        {`A ${money(r.bondAmount)} bond at ${formatNumber(r.rate, 0, 4)}% over ${term} years ` +
          `costs ${money(r.totalWithoutExtra)} in total - that's ` +
          `${money(r.interestWithoutExtra)} in interest on top of the bond itself.`}
      </p>
    </>
  );
}

export function MortgageTool(props: { store: ScenarioStore; currency: string }) {
  const form = useScenarioForm(props.store, 'mortgage', {
    blank: BLANK,
    optional: ['deposit', 'extra'],
    savedToast: 'Mortgage scenario saved',
    deletedToast: 'Scenario deleted',
  });
  const { fields, set } = form;
  const result = useLatest(() => mortgageBreakdown(fields), [fields]);
  const money = (amount: number) => formatMoney(amount, props.currency);

  return (
    <ScenarioPanels
      form={form}
      formTitle="Property Details"
      resultTitle="Bond Breakdown"
      name={{ placeholder: 'Scenario name (optional)' }}
      placeholder="Fill in the property details to see your bond breakdown."
      result={
        result && <Breakdown result={result} money={money} />
      }
    >
      <FieldList specs={FIELDS} values={fields} onChange={set} />
    </ScenarioPanels>
  );
}
