// The debt planner (/debts): every card in debt, the snowball and avalanche plans with an extra
// monthly payment, the Target Payoff horizons, the payoff timeline and what-if events kept as
// named scenarios. It writes nothing. The strategy, the extra payment, the working events and
// the saved scenarios are the page's question; the core answers it with every figure and line
// (plugin:debts|debt_planner), and only the newest answer is shown.
import { useRef, useState } from 'preact/hooks';
import { PageGuide } from '../../components/GuideDialog';
import { LoadFailure } from '../../components/LoadFailure';
import { debtPlanner } from '../../api/debts';
import { loadFailureText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import { useLatest } from '../../lib/useLatest';
import { DebtSummary } from './DebtSummary';
import { DEBTS_GUIDE, DEBTS_GUIDE_TIP } from './debtsGuide';
import { PayoffChart } from './PayoffChart';
import { PayoffOrder } from './PayoffOrder';
import { PlanComparison } from './PlanComparison';
import { StrategyPanel } from './StrategyPanel';
import { TargetPayoffPanel } from './TargetPayoffPanel';
import { WhatIfPanel } from './WhatIfPanel';
import '../../components/panels.css';
import './debts.css';
import type { DebtPlan, PayoffScenario, PayoffStrategy, WorkingEvent } from '../../api/debts';

export function DebtsPage() {
  const [strategy, setStrategy] = useState<PayoffStrategy>('snowball');
  const [extra, setExtra] = useState('');
  const [events, setEvents] = useState<WorkingEvent[]>([]);
  const [scenarios, setScenarios] = useState<PayoffScenario[]>([]);
  // Set when the plans could not be worked out before any were shown; later failures leave the
  // last plans shown and say so in a toast.
  const [failure, setFailure] = useState<string | null>(null);
  const shown = useRef<DebtPlan | null>(null);
  const answer = useLatest(
    () => debtPlanner({ strategy, extraPayment: extra, events, scenarios }),
    [strategy, extra, events, scenarios],
    (refusal) => {
      const text = loadFailureText('the payoff plans', refusal);
      if (shown.current) showToast(text, 'error');
      else setFailure(text);
    },
  );
  if (answer) shown.current = answer;
  const plan = answer ?? shown.current;
  const count = plan?.debts.length ?? 0;

  return (
    <div class="plan-page debts-page">
      <header class="plan-header">
        <div>
          <p class="section-label">Debt Overview</p>
          <h1 class="display-heading">Debts</h1>
        </div>
        <div class="plan-header-side">
          <span>{count === 1 ? '1 debt' : `${count} debts`}</span>
        </div>
      </header>
      {plan && <DebtSummary plan={plan} />}
      {!plan ? (
        failure ? (
          <LoadFailure text={failure} />
        ) : (
          <p class="plan-empty">Loading...</p>
        )
      ) : plan.debts.length === 0 ? (
        <p class="plan-empty">No outstanding debts. Your accounts are all in the green.</p>
      ) : (
        <div class="debts-columns">
          <div class="debts-column">
            <StrategyPanel
              strategy={strategy}
              extra={extra}
              currency={plan.currency}
              onStrategy={setStrategy}
              onExtra={setExtra}
            />
            <PlanComparison plan={plan} />
            <PayoffOrder plan={plan} />
            <TargetPayoffPanel plan={plan} />
          </div>
          <div class="debts-column">
            <PayoffChart plan={plan} />
            <WhatIfPanel
              plan={plan}
              events={events}
              scenarios={scenarios}
              onEvents={setEvents}
              onScenarios={setScenarios}
            />
          </div>
        </div>
      )}
      <PageGuide title="Debt Management Guide" sections={DEBTS_GUIDE} tip={DEBTS_GUIDE_TIP} />
    </div>
  );
}
