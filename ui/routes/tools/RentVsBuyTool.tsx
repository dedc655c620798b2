// Rent versus buy: the net worth that buying builds against what renting costs over a period.
import { formatMoney } from '../../lib/money';
import { formatNumber, formatPercent } from '../../lib/numbers';
import { type RentVsBuyAnalysis, rentVsBuyAnalysis } from '../../api/tools';
import { useLatest } from '../../lib/useLatest';
import { FigureCard, type Tone } from './FigureCard';
import { ScenarioPanels } from './ScenarioPanels';
import { type FieldSpec, FieldList } from './ToolField';
import type { ScenarioStore } from './useScenarios';
import { useScenarioForm } from './useScenarioForm';

const BLANK = {
  name: '',
  price: '',
  deposit: '',
  mortRate: '',
  mortTerm: '',
  rent: '',
  rentIncrease: '',
  growth: '',
  years: '',
};

type Key = keyof typeof BLANK;

const BUYING: readonly FieldSpec<Key>[] = [
  { key: 'price', label: 'Property Price', placeholder: 'e.g. 1500000' },
  { key: 'deposit', label: 'Deposit', placeholder: 'e.g. 300000' },
  { key: 'mortRate', label: 'Mortgage Rate (%)', placeholder: '11.75' },
  { key: 'mortTerm', label: 'Term (years)', placeholder: '20' },
];

// The placeholders are hints only: blank increase and growth fields count as 0 %.
const RENTING: readonly FieldSpec<Key>[] = [
  { key: 'rent', label: 'Monthly Rent', placeholder: 'e.g. 9500' },
  { key: 'rentIncrease', label: 'Rent Increase (% p.a.)', placeholder: '8' },
  { key: 'growth', label: 'Property Growth (% p.a.)', placeholder: '7' },
  { key: 'years', label: 'Analysis Period (years)', placeholder: 'e.g. 10' },
];

function verdict(advantage: number): { badge: string; headline: string; tone: Tone } {
  if (advantage > 0) return { badge: 'Buy', headline: 'Buying wins', tone: 'positive' };
  if (advantage < 0) return { badge: 'Rent', headline: 'Renting wins', tone: 'negative' };
  return { badge: 'Similar', headline: 'Too close to call', tone: 'warning' };
}

function Verdict(props: { result: RentVsBuyAnalysis; money: (amount: number) => string }) {
  const { result: r, money } = props;
  const years = r.analysisYears;
  const call = verdict(r.buyAdvantage);
  return (
    <>
      <div class={`tool-verdict tool-${call.tone}`}>
        <h3>
          {`After ${years} Years`} <span class="tool-badge">{call.badge}</span>
        </h3>
        <strong>{call.headline}</strong>
        <small>
          Based on net worth built by the end of the analysis period, assuming rent keeps rising and
          property grows at your rates.
        </small>
      </div>
      <div class="tool-cards">
        <FigureCard
          label="Monthly Mortgage Payment"
          value={money(r.mortgagePayment)}
          caption="Fixed for the full bond term."
        />
        <FigureCard
          label="Monthly Rent (today)"
          value={money(r.monthlyRent)}
          caption={
            `Rises ${formatNumber(r.rentIncrease, 0, 4)}% each year - ` +
            `${money(r.finalRent)}/mo after ${years}y.`
          }
        />
      </div>
      <div class="tool-block">
        <h3>{`After ${years} Years`}</h3>
        <div class="tool-cards">
          <FigureCard label="Property Value" value={money(r.propertyValue)} />
          <FigureCard label="Your Equity if Buying" value={money(r.buyNetWorth)} />
          <FigureCard label="Total Rent Paid" value={money(r.rentTotalCost)} />
          <FigureCard label="Deposit as % of Price" value={formatPercent(r.depositPercent, 1)} />
        </div>
      </div>
      <FigureCard
        label="Net advantage of buying"
        value={`${r.buyAdvantage > 0 ? '+' : ''}${money(r.buyAdvantage)}`}
        tone={r.buyAdvantage < 0 ? 'negative' : 'positive'}
      />
      <p class="tool-line">
        {`Buying costs ${money(r.buyTotalCost)} out of pocket over ${years} years but leaves you ` +
          `with ${money(r.buyNetWorth)} in equity; renting costs ${money(r.rentTotalCost)} with ` +
          'nothing to show for it at the end.'}
      </p>
    </>
  );
}

export function RentVsBuyTool(props: { store: ScenarioStore; currency: string }) {
  const form = useScenarioForm(props.store, 'rent-vs-buy', {
    blank: BLANK,
    optional: ['deposit', 'rentIncrease', 'growth'],
    savedToast: 'Rent vs Buy scenario saved',
    deletedToast: 'Scenario deleted',
  });
  const { fields, set } = form;
  const result = useLatest(() => rentVsBuyAnalysis(fields), [fields]);
  const money = (amount: number) => formatMoney(amount, props.currency);

  return (
    <ScenarioPanels
      form={form}
      formTitle="Your Scenario"
      resultTitle="Verdict"
      name={{ placeholder: 'Scenario name (optional)' }}
      placeholder="Fill in both scenarios to compare renting vs buying."
      result={
        result && <Verdict result={result} money={money} />
      }
    >
      <FieldList specs={BUYING} values={fields} onChange={set} />
      <h3 class="section-label">Renting Alternative</h3>
      <FieldList specs={RENTING} values={fields} onChange={set} />
    </ScenarioPanels>
  );
}
