// The tax estimator's right panel, "Estimated Tax": the cards of the current estimate, the
// brackets it went through, and saving it to the history. Amounts are always in rand.
import { formatMoney } from '../../lib/money';
import { FigureCard } from './FigureCard';
import { HelpBox } from './HelpBox';
import { TAX_CARDS, TAX_TERMS, percentText } from './taxTexts';
import type { TaxEstimator } from './useTaxEstimator';

const rand = (amount: number) => formatMoney(amount, 'ZAR');

export function TaxResultPanel(props: { tax: TaxEstimator }) {
  const { tax } = props;
  const result = tax.estimate?.result;
  return (
    <section class="tool-result surface">
      <h2>Estimated Tax</h2>
      <HelpBox button="What do these terms mean?" heading="What am I looking at?">
        <ul>
          {TAX_TERMS.map(([term, meaning]) => (
            <li key={term}>
              <strong>{term}</strong>
              {` - ${meaning}`}
            </li>
          ))}
        </ul>
      </HelpBox>
      {!result ? (
        <div class="tool-placeholder">
          <p>Enter your income to see a full breakdown.</p>
          <p>
            Once calculated, you'll see gross vs. take-home pay, exactly how much goes to tax and
            UIF, and a plain-English explanation for each figure.
          </p>
        </div>
      ) : (
        <>
          <div class="tool-cards">
            {TAX_CARDS.filter((card) => !card.shown || card.shown(result)).map((card) => (
              <FigureCard
                key={card.label}
                label={card.label}
                value={card.figure(result, rand)}
                caption={card.caption(result, rand)}
              />
            ))}
          </div>
          {result.bracketBreakdown.length > 0 && (
            <div class="tool-block">
              <h3>How the brackets applied</h3>
              <ul class="tool-slices">
                {result.bracketBreakdown.map((slice) => (
                  <li key={slice.bracketRate}>
                    <span>
                      {`${percentText(slice.bracketRate)} on ${rand(slice.incomeInSlice)}`}
                    </span>
                    <span class="figures">{rand(slice.taxOnSlice)}</span>
                  </li>
                ))}
              </ul>
            </div>
          )}
          <div class="tool-row">
            <input
              type="text"
              class="field-control"
              aria-label="Label this simulation (optional)"
              placeholder="Label this simulation (optional)"
              value={tax.label}
              onInput={(event) => tax.setLabel(event.currentTarget.value)}
            />
            <button
              type="button"
              class="tool-primary"
              disabled={tax.saving}
              onClick={tax.save}
            >
              Save
            </button>
          </div>
        </>
      )}
    </section>
  );
}
