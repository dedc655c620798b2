// The tax-free savings page (/tfsa): contributions against the annual and lifetime limits, by
// tax year, the linked card's balance and a growth projection. Every figure is the core's
// (plugin:tfsa|tfsa_overview); the page reads it again after each change, and when a write was
// refused because the store moved on (storeMoved.ts).
import { useEffect, useRef, useState } from 'preact/hooks';
import { PageGuide } from '../../components/GuideDialog';
import { todayString } from '../../api/settings';
import { refusalText } from '../../lib/refusal';
import { useReloadWhenStoreMoved } from '../../lib/storeMoved';
import { showToast } from '../../lib/toast';
import { tfsaOverview } from '../../api/tfsa';
import { ContributionsTable } from './ContributionsTable';
import { EditLimitsDialog } from './EditLimitsDialog';
import { GrowthProjection } from './GrowthProjection';
import { LogContributionForm } from './LogContributionForm';
import { TfsaHeader } from './TfsaHeader';
import { TfsaSummary } from './TfsaSummary';
import { tfsaGuide, TFSA_GUIDE_TIP } from './tfsaGuide';
import { YearBreakdown } from './YearBreakdown';
import '../../components/panels.css';
import './tfsa.css';
import type { TfsaOverview } from '../../api/tfsa';

interface Loaded {
  overview: TfsaOverview;
  today: string;
}

export function TfsaPage() {
  const [loaded, setLoaded] = useState<Loaded | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const [editingLimits, setEditingLimits] = useState(false);
  const latestLoad = useRef(0);

  // Reads the figures; only the newest read is shown. A failure with nothing shown yet takes
  // the page's place; a later one leaves the figures shown and says so.
  async function reload() {
    const load = ++latestLoad.current;
    try {
      const [overview, today] = await Promise.all([tfsaOverview(), todayString()]);
      if (load === latestLoad.current) setLoaded({ overview, today });
    } catch (refusal) {
      if (load !== latestLoad.current) return;
      setFailure(refusalText(refusal));
      showToast(`Couldn't load the TFSA figures: ${refusalText(refusal)}`, 'error');
    }
  }

  useEffect(() => {
    reload();
  }, []);
  useReloadWhenStoreMoved(reload);

  if (!loaded) {
    return (
      <div class="plan-page tfsa-page">
        <p class="plan-empty">
          {failure ? `Couldn't load the TFSA figures: ${failure}` : 'Loading...'}
        </p>
      </div>
    );
  }
  const { overview, today } = loaded;
  return (
    <div class="plan-page tfsa-page">
      <TfsaHeader overview={overview} onEditLimits={() => setEditingLimits(true)} />
      <TfsaSummary overview={overview} />
      <LogContributionForm today={today} cards={overview.cards} onLogged={reload} />
      {overview.contributions.length > 0 && (
        <YearBreakdown years={overview.years} currency={overview.currency} />
      )}
      <ContributionsTable overview={overview} onChanged={reload} />
      <GrowthProjection principal={overview.lifetimeTotal} currency={overview.currency} />
      {editingLimits && (
        <EditLimitsDialog
          overview={overview}
          onSaved={reload}
          onClose={() => setEditingLimits(false)}
        />
      )}
      <PageGuide title="TFSA Guide" sections={tfsaGuide(overview)} tip={TFSA_GUIDE_TIP} />
    </div>
  );
}
