// The credit score: an estimated South African credit score from five weighted factors, with
// the inputs filled from the user's credit cards on request.
import { useState } from 'preact/hooks';
import {
  type CreditProfile,
  type CreditScoreEstimate,
  creditAutofill,
  creditScore,
} from '../../api/dutyCreditTools';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import { useLatest } from '../../lib/useLatest';
import { FormActions } from './FormActions';
import { type Option, ToolSelect } from './ToolChoices';
import { ToolField } from './ToolField';

const DEFAULTS: CreditProfile = {
  paymentHistory: 'on-time',
  utilization: '',
  historyLength: '3-5',
  creditMix: '2',
  inquiries: 'none',
};

type ChoiceKey = Exclude<keyof CreditProfile, 'utilization'>;

const CHOICES: Record<ChoiceKey, { label: string; note?: string; options: Option[] }> = {
  paymentHistory: {
    label: 'Payment History (35%)',
    options: [
      { value: 'on-time', label: 'Always on time' },
      { value: 'mostly-on-time', label: 'Mostly on time (1-2 late)' },
      { value: 'sometimes-late', label: 'Sometimes late (3-5 late)' },
      { value: 'often-late', label: 'Often late (6+ late)' },
    ],
  },
  historyLength: {
    label: 'Length of Credit History (15%)',
    options: [
      { value: '<1', label: '< 1 year' },
      { value: '1-3', label: '1-3 years' },
      { value: '3-5', label: '3-5 years' },
      { value: '5-10', label: '5-10 years' },
      { value: '10+', label: '10+ years' },
    ],
  },
  creditMix: {
    label: 'Credit Mix (10%)',
    note: 'Types include: credit card, personal loan, home loan, vehicle finance, store account.',
    options: [
      { value: '1', label: '1 type (e.g. credit card only)' },
      { value: '2', label: '2 types' },
      { value: '3+', label: '3+ types (e.g. card, loan, home loan)' },
    ],
  },
  inquiries: {
    label: 'Recent Inquiries (10%)',
    options: [
      { value: 'none', label: 'None in 6 months' },
      { value: '1-2', label: '1-2 in 6 months' },
      { value: '3-5', label: '3-5 in 6 months' },
      { value: '6+', label: '6+ in 6 months' },
    ],
  },
};

function Choice(props: { name: ChoiceKey; value: string; onChange: (value: string) => void }) {
  return <ToolSelect {...CHOICES[props.name]} value={props.value} onChange={props.onChange} />;
}

function barColor(score: number) {
  if (score >= 75) return '#4ade80';
  return score >= 50 ? '#facc15' : '#f87171';
}

function Score(props: { result: CreditScoreEstimate }) {
  const { result } = props;
  return (
    <>
      <div class="tool-score">
        <span class="tool-card-label">Estimated SA Credit Score</span>
        <strong class="figures" style={{ color: result.ratingColor }}>
          {result.estimatedScore}
        </strong>
        <span style={{ color: result.ratingColor }}>{result.rating}</span>
        <small>SA credit scores range from 300 to 850</small>
      </div>
      <div class="tool-block">
        <h3>Factor Breakdown</h3>
        <ul class="tool-factors">
          {result.factors.map((factor) => (
            <li key={factor.name}>
              <span>
                {factor.name} <small>{`(${factor.weight}% weight)`}</small>
              </span>
              <span class="tool-bar">
                <span style={{ width: `${factor.score}%`, background: barColor(factor.score) }} />
              </span>
              <span class="figures">{factor.score}</span>
            </li>
          ))}
        </ul>
      </div>
      <div class="tool-block">
        <h3>{`Tip: Improve your ${result.weakestFactor}`}</h3>
        <p class="tool-line">{result.tip}</p>
      </div>
    </>
  );
}

export function CreditScoreTool() {
  const [profile, setProfile] = useState(DEFAULTS);
  const [message, setMessage] = useState<{ text: string; filled: boolean } | null>(null);
  const result = useLatest(() => creditScore(profile), [profile]);
  const set = (key: keyof CreditProfile) => (value: string) =>
    setProfile((current) => ({ ...current, [key]: value }));

  async function autofill() {
    try {
      const answer = await creditAutofill();
      if (answer.filled) setProfile((current) => ({ ...current, ...answer.filled }));
      setMessage({ text: answer.message, filled: answer.filled !== null });
    } catch (refusal) {
      showToast(refusalText(refusal), 'error');
    }
  }

  return (
    <div class="tool-layout">
      <section class="tool-form surface">
        <h2>Credit Profile</h2>
        <button type="button" class="tool-primary" onClick={autofill}>
          Auto-fill from my credit cards
        </button>
        {message && (
          <p class={message.filled ? 'tool-line tool-positive' : 'tool-line'} role="status">
            {message.text}
          </p>
        )}
        <Choice
          name="paymentHistory"
          value={profile.paymentHistory}
          onChange={set('paymentHistory')}
        />
        <ToolField
          label="Credit Utilization % (30%)"
          placeholder="e.g. 25"
          note="Percentage of total credit limits used. Below 30% is ideal."
          value={profile.utilization}
          onChange={set('utilization')}
        />
        <Choice
          name="historyLength"
          value={profile.historyLength}
          onChange={set('historyLength')}
        />
        <Choice name="creditMix" value={profile.creditMix} onChange={set('creditMix')} />
        <Choice name="inquiries" value={profile.inquiries} onChange={set('inquiries')} />
        <FormActions
          onClear={() => {
            setProfile(DEFAULTS);
            setMessage(null);
          }}
        />
      </section>
      <section class="tool-result surface">
        <h2>Your Estimated Score</h2>
        {result ? (
          <Score result={result} />
        ) : (
          <p class="tool-placeholder">Fill in your credit profile to see an estimated score.</p>
        )}
      </section>
    </div>
  );
}
