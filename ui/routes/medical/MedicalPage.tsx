// The medical aid page (/medical): per tax year, the members and premium on the medical aid,
// the medical scheme fees tax credit, what has accrued so far and the year's "Medical"
// transactions. Every figure is the core's (plugin:medical|medical_overview); the form asks
// again on every change, and only the newest answer is shown. A write refused because the
// store moved on loads the year again (storeMoved.ts).
import { useEffect, useRef, useState } from 'preact/hooks';
import { PageGuide } from '../../components/GuideDialog';
import { Icon } from '../../components/icons';
import { medicalOverview, type MedicalQuestion } from '../../api/medical';
import { refusalText } from '../../lib/refusal';
import { useReloadWhenStoreMoved } from '../../lib/storeMoved';
import { showToast } from '../../lib/toast';
import { CreditCalculator } from './CreditCalculator';
import { ExpenseTracker } from './ExpenseTracker';
import { MedicalTiles } from './MedicalTiles';
import { MEDICAL_GUIDE_TIP, medicalGuideSections } from './medicalGuide';
import { MembersPanel } from './MembersPanel';
import { shortDate } from './medicalDates';
import { YearSummary } from './YearSummary';
import '../../components/panels.css';
import './medical.css';
import type { MedicalOverview } from '../../api/medical';

interface Loaded {
  overview: MedicalOverview;
  // Counts the year loads, so that each one sets the form anew from the saved values.
  generation: number;
}

export function MedicalPage() {
  const [loaded, setLoaded] = useState<Loaded | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const latestYear = useRef(0);
  const latestFigures = useRef(0);

  function failed(refusal: unknown) {
    setFailure(refusalText(refusal));
    showToast(`Couldn't load the medical figures: ${refusalText(refusal)}`, 'error');
  }

  // A year with its saved form. Only the newest year load applies, and it outdates every
  // question asked before its answer came.
  async function loadYear(taxYear?: string) {
    const load = ++latestYear.current;
    try {
      const overview = await medicalOverview(taxYear === undefined ? {} : { taxYear });
      if (load !== latestYear.current) return;
      latestFigures.current++;
      setLoaded({ overview, generation: load });
    } catch (refusal) {
      if (load === latestYear.current) failed(refusal);
    }
  }

  // The figures for the form as it stands; only the newest answer is shown.
  async function refigure(question: MedicalQuestion) {
    const ask = ++latestFigures.current;
    try {
      const overview = await medicalOverview(question);
      if (ask === latestFigures.current) setLoaded((shown) => shown && { ...shown, overview });
    } catch (refusal) {
      if (ask === latestFigures.current) failed(refusal);
    }
  }

  useEffect(() => {
    loadYear();
  }, []);
  useReloadWhenStoreMoved(() => loadYear(loaded?.overview.taxYear));

  const overview = loaded?.overview ?? null;
  return (
    <div class="plan-page medical-page">
      <header class="plan-header">
        <h1 class="display-heading">
          <Icon name="heart" size={26} />
          Medical
        </h1>
        {overview && (
          <p class="plan-header-side">
            <span class="primary-text">{overview.taxYear}</span>
            {` · ${shortDate(overview.startDate)} – ${shortDate(overview.endDate)}`}
          </p>
        )}
      </header>
      <MedicalTiles overview={overview} failure={failure} />
      {loaded && (
        <>
          <div class="medical-columns">
            <MembersPanel
              key={loaded.generation}
              overview={loaded.overview}
              onChange={refigure}
              onYear={loadYear}
            />
            <CreditCalculator overview={loaded.overview} />
          </div>
          <YearSummary overview={loaded.overview} />
          <ExpenseTracker overview={loaded.overview} />
        </>
      )}
      {overview && (
        <PageGuide
          title="Medical Guide"
          sections={medicalGuideSections(overview)}
          tip={MEDICAL_GUIDE_TIP}
        />
      )}
    </div>
  );
}
