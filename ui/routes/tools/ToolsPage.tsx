// The tools page (/tools): thirteen calculators as tabs of one page. A tab's view is mounted
// when the tab is first chosen (mounting all thirteen at once sent two dozen commands, each
// waiting its turn) and stays mounted while the page is open, so switching tabs keeps what
// each form holds; only the selected one is shown.
import type { ComponentChildren } from 'preact';
import { useEffect, useState } from 'preact/hooks';
import { PageGuide } from '../../components/GuideDialog';
import { currencyCode } from '../../api/settings';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import { type TaxYearChoices, taxYearChoices } from '../../api/tools';
import { CompareTool } from './CompareTool';
import { ConverterTool } from './ConverterTool';
import { CreditScoreTool } from './CreditScoreTool';
import { GrowthTool } from './GrowthTool';
import { ImportDutyTool } from './ImportDutyTool';
import { InstallmentTool } from './InstallmentTool';
import { LoanTool } from './LoanTool';
import { MortgageTool } from './MortgageTool';
import { RentVsBuyTool } from './RentVsBuyTool';
import { RetirementTool } from './RetirementTool';
import { TaxEstimatorTool } from './TaxEstimatorTool';
import { TOOL_TABS, type ToolTab } from './toolTabs';
import { toolsGuideSections, toolsGuideTip } from './toolsGuide';
import { useScenarios } from './useScenarios';
import { VatTool } from './VatTool';
import { WalletTool } from './WalletTool';
import './tools.css';
import './tools-comparisons.css';
import './tools-credit-wallet.css';

export function ToolsPage() {
  const [tab, setTab] = useState<ToolTab>(TOOL_TABS[0].id);
  const [opened, setOpened] = useState<ReadonlySet<ToolTab>>(() => new Set([TOOL_TABS[0].id]));
  const [currency, setCurrency] = useState('ZAR');
  const [choices, setChoices] = useState<TaxYearChoices | null>(null);
  const store = useScenarios();

  useEffect(() => {
    currencyCode().then(setCurrency, (refusal) => showToast(refusalText(refusal), 'error'));
    taxYearChoices().then(setChoices, (refusal) => showToast(refusalText(refusal), 'error'));
  }, []);

  const views: Record<ToolTab, ComponentChildren> = {
    installment: <InstallmentTool store={store} currency={currency} />,
    currency: <ConverterTool />,
    tax: <TaxEstimatorTool choices={choices} />,
    compare: <CompareTool store={store} currency={currency} />,
    'account-growth': <GrowthTool store={store} currency={currency} />,
    vat: <VatTool currency={currency} />,
    mortgage: <MortgageTool store={store} currency={currency} />,
    'rent-vs-buy': <RentVsBuyTool store={store} currency={currency} />,
    retirement: <RetirementTool store={store} currency={currency} />,
    loan: <LoanTool store={store} currency={currency} />,
    'import-duty': <ImportDutyTool store={store} currency={currency} />,
    'credit-score': <CreditScoreTool />,
    wallet: <WalletTool active={tab === 'wallet'} />,
  };
  const guideYear = choices?.years.find((year) => year.key === choices.selected);

  return (
    <section class="page tools-page">
      <header class="tools-head">
        <p class="section-label">Utilities</p>
        <h1 class="display-heading">Tools</h1>
      </header>
      <div class="tools-tabs" role="tablist" aria-label="Tools">
        {TOOL_TABS.map(({ id, label }) => (
          <button
            key={id}
            type="button"
            role="tab"
            id={`tool-tab-${id}`}
            aria-selected={tab === id}
            aria-controls={`tool-panel-${id}`}
            onClick={() => {
              setTab(id);
              setOpened((before) => (before.has(id) ? before : new Set([...before, id])));
            }}
          >
            {label}
          </button>
        ))}
      </div>
      {TOOL_TABS.map(({ id }) => (
        <div
          key={id}
          role="tabpanel"
          id={`tool-panel-${id}`}
          aria-labelledby={`tool-tab-${id}`}
          hidden={tab !== id}
        >
          {opened.has(id) && views[id]}
        </div>
      ))}
      {guideYear && (
        <PageGuide
          title="Page Guide"
          sections={toolsGuideSections(guideYear)}
          tip={toolsGuideTip(guideYear)}
        />
      )}
    </section>
  );
}
