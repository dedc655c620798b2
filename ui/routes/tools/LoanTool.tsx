// The loan calculator: the payment and the true cost of a loan over a term in years or months.
import { formatMoney } from '../../lib/money';
import { formatCount, formatPercent } from '../../lib/numbers';
import { loanBreakdown } from '../../api/tools';
import { useLatest } from '../../lib/useLatest';
import { FigureCard } from './FigureCard';
import { ScenarioPanels } from './ScenarioPanels';
import { type FieldSpec, FieldList } from './ToolField';
import type { ScenarioStore } from './useScenarios';
import { useScenarioForm } from './useScenarioForm';

const BLANK = { name: '', amount: '', rate: '', term: '', termType: 'years' };

const TERM_TYPES = [
  { id: 'years', label: 'Years', placeholder: 'e.g. 5' },
  { id: 'months', label: 'Months', placeholder: 'e.g. 60' },
] as const;

function fieldsFor(termPlaceholder: string): readonly FieldSpec<keyof typeof BLANK>[] {
  return [
    { key: 'amount', label: 'Loan Amount', placeholder: 'e.g. 250000' },
    { key: 'rate', label: 'Interest Rate (%)', placeholder: 'e.g. 11.75' },
    { key: 'term', label: 'Loan Term', placeholder: termPlaceholder },
  ];
}

export function LoanTool(props: { store: ScenarioStore; currency: string }) {
  const form = useScenarioForm(props.store, 'loan', {
    blank: BLANK,
    optional: [],
    savedToast: 'Loan scenario saved',
    deletedToast: 'Scenario deleted',
  });
  const { fields, set } = form;
  const result = useLatest(() => loanBreakdown(fields), [fields]);
  const money = (amount: number) => formatMoney(amount, props.currency);
  const termType = TERM_TYPES.find((type) => type.id === fields.termType) ?? TERM_TYPES[0];

  return (
    <ScenarioPanels
      form={form}
      formTitle="Loan Details"
      resultTitle="Breakdown"
      name={{ placeholder: 'Scenario name (optional)' }}
      placeholder="Enter the amount, rate, and term to see what this loan really costs."
      result={
        result && (
          <div class="tool-cards">
            <FigureCard
              label="Monthly Payment"
              value={money(result.monthlyPayment)}
              caption={`For ${formatCount(result.termMonths)} months.`}
            />
            <FigureCard label="Total Interest" value={money(result.totalInterest)} />
            <FigureCard label="Total Amount Paid" value={money(result.totalPaid)} />
            <FigureCard
              label="Interest-to-Principal"
              value={formatPercent(result.interestRatio, 1)}
              caption="Interest as a share of what you borrowed."
            />
          </div>
        )
      }
    >
      <FieldList specs={fieldsFor(termType.placeholder)} values={fields} onChange={set} />
      <div class="tool-toggle" role="group" aria-label="Loan term in">
        {TERM_TYPES.map((type) => (
          <button
            key={type.id}
            type="button"
            aria-pressed={fields.termType === type.id}
            onClick={() => set('termType')(type.id)}
          >
            {type.label}
          </button>
        ))}
      </div>
    </ScenarioPanels>
  );
}
