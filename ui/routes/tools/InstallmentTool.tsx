// Instalment versus cash: what buying on contract costs over paying the cash price.
import { DecimalField } from '../../components/DecimalField';
import { formatMoney } from '../../lib/money';
import { formatNumber } from '../../lib/numbers';
import { installmentBreakdown } from '../../api/tools';
import { useLatest } from '../../lib/useLatest';
import { FigureCard } from './FigureCard';
import { ScenarioPanels } from './ScenarioPanels';
import type { ScenarioStore } from './useScenarios';
import { useScenarioForm } from './useScenarioForm';

const BLANK = { name: '', cashPrice: '', deposit: '', annualRate: '', termMonths: '' };

// This form names its fields by their placeholders alone.
const FIELDS = [
  ['cashPrice', 'Cash price'],
  ['deposit', 'Deposit (optional)'],
  ['annualRate', 'Annual interest rate (%)'],
  ['termMonths', 'Term (months)'],
] as const;

export function InstallmentTool(props: { store: ScenarioStore; currency: string }) {
  const form = useScenarioForm(props.store, 'installment', {
    blank: BLANK,
    optional: [],
    keepsName: true,
    savedToast: 'Scenario saved',
    deletedToast: 'Scenario deleted',
  });
  const { fields, set } = form;
  const result = useLatest(() => installmentBreakdown(fields), [fields]);
  const money = (amount: number) => formatMoney(amount, props.currency);
  const difference = result && money(result.differenceVsCash);

  return (
    <ScenarioPanels
      form={form}
      formTitle="New Scenario"
      resultTitle="Contract Breakdown"
      name={{ placeholder: 'Item name (e.g. iPhone 16)', first: true }}
      placeholder="Fill in the price, rate, and term to see the breakdown."
      result={
        result && (
          <>
            <div class="tool-cards">
              <FigureCard label="Monthly Payment" value={money(result.monthlyPayment)} />
              <FigureCard label="Total Interest" value={money(result.totalInterest)} />
              <FigureCard label="Contract Price" value={money(result.contractPrice)} />
              <FigureCard label="vs Cash Price" value={`+${difference}`} tone="negative" />
            </div>
            <p class="tool-line">
              {`Buying on contract costs ${difference} more than paying cash upfront, assuming ` +
                `a fixed ${formatNumber(result.annualRate, 0, 4)}% annual rate over ` +
                `${formatNumber(result.termMonths, 0, 4)} months.`}
            </p>
          </>
        )
      }
    >
      {FIELDS.map(([key, text]) => (
        <DecimalField
          key={key}
          label={text}
          placeholder={text}
          value={fields[key]}
          onChange={set(key)}
        />
      ))}
    </ScenarioPanels>
  );
}
