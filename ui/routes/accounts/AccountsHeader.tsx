// The cards page's header: the title, the hidden-cards toggle and the net-worth box with its
// breakdown.
import { formatSignedMoney } from '../../lib/money';
import { NetWorthBreakdown } from '../../components/NetWorthBreakdown';
import type { NetWorthSplit } from '../../api/accountsPage';

function toggleText(hiddenCount: number, showHidden: boolean): string {
  if (showHidden) return 'Hide hidden cards';
  return hiddenCount === 1
    ? `${hiddenCount} hidden card - Show`
    : `${hiddenCount} hidden cards - Show`;
}

export function AccountsHeader(props: {
  split: NetWorthSplit | null;
  currency: string;
  showHidden: boolean;
  breakdownOpen: boolean;
  onToggleHidden: () => void;
  onToggleBreakdown: () => void;
}) {
  const { split, currency } = props;
  const hiddenCount = split?.hiddenCount ?? 0;
  const netWorth = split?.netWorth ?? 0;
  // Until the cards are read (or when they could not be) there is no figure to claim.
  const figure = split ? formatSignedMoney(netWorth, currency) : '—';
  return (
    <header class="accounts-header">
      <div>
        <p class="section-label">All Cards</p>
        <h1 class="display-heading">Cards</h1>
      </div>
      <div class="accounts-header-side">
        {hiddenCount > 0 && (
          <button type="button" class="hidden-toggle" onClick={props.onToggleHidden}>
            {toggleText(hiddenCount, props.showHidden)}
          </button>
        )}
        <div class="net-worth-anchor">
          <button
            type="button"
            class="net-worth-box surface"
            aria-expanded={props.breakdownOpen}
            onClick={props.onToggleBreakdown}
          >
            <span class="net-worth-label">Net Worth</span>
            <span class="net-worth-figure figures">{figure}</span>
          </button>
          {props.breakdownOpen && split && (
            <NetWorthBreakdown
              split={split}
              netWorth={netWorth}
              currency={currency}
              onClose={props.onToggleBreakdown}
            />
          )}
        </div>
      </div>
    </header>
  );
}
