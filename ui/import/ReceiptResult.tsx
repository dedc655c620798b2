// The scanned receipts' combined result: the store, how sure the recognition was, the items
// and their total, and the button into the review.
import { Icon } from '../components/icons';
import { formatMoney } from '../lib/money';
import { counted } from './counted';
import type { ParsedReceipt } from '../api/imports';

// Below this mean confidence the recognition is likely to have misread amounts.
const LOW_CONFIDENCE = 60;

export function ReceiptResult(props: {
  result: ParsedReceipt;
  receiptCount: number;
  currency: string;
  onReview: () => void;
}) {
  const { result } = props;
  const items = result.items.length;
  // A reading the slip itself contradicts is as doubtful as one the engine was unsure of.
  const lowQuality = result.confidence < LOW_CONFIDENCE || result.doubts.length > 0;
  return (
    <section class="rcp-result surface" aria-label="Scan result">
      <header class="rcp-result-head">
        <h3>{result.storeName || 'Multiple receipts'}</h3>
        {lowQuality && (
          <span class="rcp-low">
            <Icon name="warning" size={14} />
            Low quality — review carefully
          </span>
        )}
        <span class="rcp-confidence">{`${result.confidence.toFixed(0)}% confidence`}</span>
      </header>
      {result.doubts.length > 0 && (
        <ul class="rcp-doubts">
          {result.doubts.map((doubt, at) => (
            <li key={at}>{doubt}</li>
          ))}
        </ul>
      )}
      {result.date && <p class="imp-label">{`Date: ${result.date}`}</p>}
      <p class="imp-label">
        {counted(items, 'item', 'items')} found across{' '}
        {counted(props.receiptCount, 'receipt', 'receipts')}
      </p>
      <ul class="rcp-items">
        {result.items.map((item, at) => (
          <li key={at} data-doubt={item.doubt !== '' || undefined} title={item.doubt || undefined}>
            <span>
              {item.quantity > 1 ? `${item.quantity}x ${item.description}` : item.description}
            </span>
            <span class="rcp-money">{formatMoney(item.total, props.currency)}</span>
          </li>
        ))}
      </ul>
      {result.total > 0 && (
        <p class="rcp-total">
          <span>Total</span>
          <span class="rcp-money">{formatMoney(result.total, props.currency)}</span>
        </p>
      )}
      <button type="button" class="imp-primary" onClick={props.onReview}>
        {`Review & Import ${items} ${items === 1 ? 'Item' : 'Items'}`}
      </button>
    </section>
  );
}
