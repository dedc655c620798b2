// The retirement calculator: the nest egg in today's money and the income it can pay.
import { formatMoney } from '../../lib/money';
import { formatPercent } from '../../lib/numbers';
import { retirementProjection } from '../../api/tools';
import { useLatest } from '../../lib/useLatest';
import { FigureCard } from './FigureCard';
import { ScenarioPanels } from './ScenarioPanels';
import { type FieldSpec, FieldList } from './ToolField';
import type { ScenarioStore } from './useScenarios';
import { useScenarioForm } from './useScenarioForm';

const BLANK = {
  name: '',
  currentAge: '',
  retireAge: '',
  savings: '',
  contribution: '',
  returnRate: '',
  inflation: '',
};

const FIELDS: readonly FieldSpec<keyof typeof BLANK>[] = [
  { key: 'currentAge', label: 'Current Age', placeholder: 'e.g. 30' },
  { key: 'retireAge', label: 'Retirement Age', placeholder: 'e.g. 65' },
  { key: 'savings', label: 'Current Savings', placeholder: 'e.g. 50000' },
  { key: 'contribution', label: 'Monthly Contribution', placeholder: 'e.g. 2500' },
  { key: 'returnRate', label: 'Expected Annual Return (%)', placeholder: 'e.g. 10' },
  { key: 'inflation', label: 'Expected Inflation (%)', placeholder: 'e.g. 5' },
];

export function RetirementTool(props: { store: ScenarioStore; currency: string }) {
  const form = useScenarioForm(props.store, 'retirement', {
    blank: BLANK,
    optional: ['savings', 'contribution', 'inflation'],
    savedToast: 'Retirement plan saved',
    deletedToast: 'Plan deleted',
  });
  const { fields, set } = form;
  const result = useLatest(() => retirementProjection(fields), [fields]);
  const money = (amount: number) => formatMoney(amount, props.currency);

  return (
    <ScenarioPanels
      form={form}
      formTitle="Your Retirement Plan"
      resultTitle="Projection"
      name={{ placeholder: 'Plan name (optional)' }}
      placeholder={
        'Enter your age, savings, contribution, and return assumptions to project your nest egg.'
      }
      result={
        result && (
          <div class="tool-cards">
            <FigureCard
              label="Estimated Nest Egg"
              value={money(result.totalSaved)}
              caption={`At age ${fields.retireAge}, in today's money.`}
            />
            <FigureCard
              label="Monthly Retirement Income"
              value={money(result.monthlyIncome)}
              caption="Based on a sustainable 4% annual withdrawal."
            />
            <FigureCard
              label="Contributed vs Growth"
              value={
                <span class="tool-pair">
                  <span>Contributed {money(result.totalContributed)}</span>
                  <span>Growth {money(result.totalGrowth)}</span>
                </span>
              }
            />
            <FigureCard label="Years Until Retirement" value={String(result.years)} />
            <FigureCard
              label="Real Return Rate"
              value={formatPercent(result.realRatePct, 2)}
              caption="After inflation."
            />
          </div>
        )
      }
    >
      <FieldList specs={FIELDS} values={fields} onChange={set} />
      <p class="tool-note">
        Growth is projected at the real (inflation-adjusted) return rate - results are in today's
        money.
      </p>
    </ScenarioPanels>
  );
}
