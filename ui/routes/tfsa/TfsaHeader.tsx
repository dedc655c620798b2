// The page's title, the tax year the figures are for, and the way to the custom limits.
import type { TfsaOverview } from '../../api/tfsa';

export function TfsaHeader(props: { overview: TfsaOverview; onEditLimits: () => void }) {
  const { overview } = props;
  const custom = overview.customAnnualLimit !== null || overview.customLifetimeLimit !== null;
  return (
    <header class="plan-header">
      <div>
        <p class="section-label">TFSA Tracker</p>
        <h1 class="display-heading">TFSA</h1>
      </div>
      <div class="plan-header-side">
        <span>
          Tax Year: <span class="primary-text">{overview.taxYear}</span>
        </span>
        {custom && <span class="plan-tag warning">Custom Limits</span>}
        <button type="button" class="action-button" onClick={props.onEditLimits}>
          Edit Limits
        </button>
      </div>
    </header>
  );
}
