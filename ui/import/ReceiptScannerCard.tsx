// The Receipt Scanner card: pick receipt pictures, scan them one after another, see the items
// found in all of them and send them to the review. What it shows lives in the page's import
// state, so closing the card keeps the pictures, the result and a running scan.
import { Icon } from '../components/icons';
import { ReceiptResult } from './ReceiptResult';
import type { ReceiptScanState } from './useReceiptScan';
import { counted } from './counted';
import type { OcrProgress } from '../api/imports';

function progressText(progress: OcrProgress, current: number, count: number): string {
  if (progress.stage === 'loading') return 'Loading OCR engine...';
  if (progress.stage === 'recognizing') {
    return `Scanning image ${current + 1} of ${count}... ${progress.percent}%`;
  }
  return 'Parsing receipts...';
}

export function ReceiptScannerCard(props: {
  scanner: ReceiptScanState;
  currency: string;
  onReview: () => void;
}) {
  const { scanner } = props;
  const count = scanner.images.length;

  return (
    <>
      <p class="settings-card-text">Select one or more receipt images to scan and combine items.</p>
      <p class="imp-hint">
        <Icon name="info" size={14} />
        Works best with grocery receipts — one item per line with its price. Fast food and
        delivery receipts with multi-line items may not parse correctly.
      </p>
      <div class="imp-section rcp-scanner">
        <div class="rcp-buttons">
          <button type="button" onClick={scanner.pick}>
            {count > 0 ? 'Add More Images' : 'Select Receipt Images'}
          </button>
          {count > 0 && !scanner.scanning && (
            <button type="button" class="imp-primary" onClick={scanner.scan}>
              {count === 1 ? 'Scan Receipt' : `Scan ${count} Receipts`}
            </button>
          )}
        </div>
        {count > 0 && (
          <>
            <p class="imp-label">{counted(count, 'image selected', 'images selected')}</p>
            <ul class="rcp-thumbs">
              {scanner.images.map((image, at) => (
                <li
                  key={image.url}
                  class="rcp-thumb"
                  aria-busy={scanner.scanning && at === scanner.current ? 'true' : undefined}
                >
                  <img src={image.url} alt={`Receipt ${at + 1}`} />
                  {!scanner.scanning && (
                    <button
                      type="button"
                      class="rcp-remove"
                      aria-label="Remove image"
                      title="Remove image"
                      onClick={() => scanner.remove(at)}
                    >
                      <Icon name="close" size={12} />
                    </button>
                  )}
                </li>
              ))}
            </ul>
          </>
        )}
        {scanner.scanning && (
          <div class="rcp-progress">
            <p class="imp-label" aria-live="polite">
              {progressText(scanner.progress, scanner.current, count)}
            </p>
            <div
              class="rcp-bar"
              role="progressbar"
              aria-valuemin={0}
              aria-valuemax={100}
              aria-valuenow={scanner.progress.percent}
            >
              <span style={{ width: `${scanner.progress.percent}%` }} />
            </div>
          </div>
        )}
        {scanner.result && !scanner.scanning && (
          <ReceiptResult
            result={scanner.result}
            receiptCount={count}
            currency={props.currency}
            onReview={props.onReview}
          />
        )}
      </div>
    </>
  );
}
