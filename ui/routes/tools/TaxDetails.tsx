// The tax estimator's left panel, "Your Details": the form, its message and the disclaimer.
import type { TaxForm, TaxYearChoices } from '../../api/tools';
import { HelpBox } from './HelpBox';
import { PAYSLIP_STEPS } from './taxTexts';
import { deductionCap, deductionPercent } from './taxYearFigures';
import { ToolSwitch } from './ToolChoices';
import { ToolField } from './ToolField';
import type { TaxEstimator } from './useTaxEstimator';

const FREQUENCIES: readonly (readonly [TaxForm['frequency'], string])[] = [
  ['monthly', 'Monthly'],
  ['annual', 'Annual'],
];

export function TaxDetails(props: {
  tax: TaxEstimator;
  choices: TaxYearChoices | null;
  currencies: readonly string[];
}) {
  const { tax } = props;
  const { form } = tax;
  const year = props.choices?.years.find((choice) => choice.key === form.taxYear);
  return (
    <section class="tool-form surface">
      <h2>Your Details</h2>
      <HelpBox button="How to use this" heading="Never had a payslip before? Start here">
        <ol>
          {PAYSLIP_STEPS.map((step) => (
            <li key={step}>{step}</li>
          ))}
        </ol>
      </HelpBox>
      <ToolField
        label="Income"
        placeholder="e.g. 37500"
        value={form.income}
        onChange={(value) => tax.set('income', value)}
      />
      <div class="tool-row">
        <div class="tool-toggle" role="group" aria-label="Income frequency">
          {FREQUENCIES.map(([frequency, text]) => (
            <button
              key={frequency}
              type="button"
              aria-pressed={form.frequency === frequency}
              onClick={() => tax.switchFrequency(frequency)}
            >
              {text}
            </button>
          ))}
        </div>
        <select
          class="field-control"
          aria-label="Income currency"
          value={form.currency}
          onChange={(event) => tax.set('currency', event.currentTarget.value)}
        >
          {props.currencies.map((code) => (
            <option key={code} value={code}>
              {code}
            </option>
          ))}
        </select>
      </div>
      {form.currency !== 'ZAR' && (
        <p class="tool-note">
          Converted to ZAR using a live rate at the moment you calculate - SARS's brackets only
          apply in rand.
        </p>
      )}
      <ToolField
        label="Age"
        placeholder="30"
        value={form.age}
        onChange={(value) => tax.set('age', value)}
      />
      <label class="tool-field">
        <span>Tax year</span>
        <select
          class="field-control"
          value={form.taxYear}
          onChange={(event) => tax.set('taxYear', event.currentTarget.value)}
        >
          {props.choices?.years.map(({ key }) => (
            <option key={key} value={key}>
              {key === props.choices?.current ? `${key} (current)` : key}
            </option>
          ))}
        </select>
      </label>
      <ToolSwitch
        label="On a medical aid scheme"
        on={form.medical}
        onChange={(on) => tax.set('medical', on)}
      />
      {form.medical && (
        <label class="tool-field">
          <span>Members covered (you + dependants)</span>
          <input
            type="text"
            inputMode="numeric"
            class="field-control"
            placeholder="1"
            value={form.members}
            onInput={(event) => {
              // This field takes a count: digits only.
              const field = event.currentTarget;
              field.value = field.value.replace(/\D/g, '');
              tax.set('members', field.value);
            }}
          />
        </label>
      )}
      <ToolField
        label="Annual retirement contributions (pension / provident / RA)"
        placeholder="0"
        value={form.retirement}
        note={
          year &&
          `Deductible up to the lesser of ${deductionPercent(year)} of income or ` +
            `${deductionCap(year)}/year. If you only know your monthly deduction, multiply by ` +
            '12 first.'
        }
        onChange={(value) => tax.set('retirement', value)}
      />
      {tax.message && (
        <p class="tool-message" role="alert">
          {tax.message}
        </p>
      )}
      <div class="tool-actions">
        <button type="button" class="tool-primary" disabled={tax.fetching} onClick={tax.calculate}>
          {tax.fetching ? 'Fetching exchange rate...' : 'Calculate'}
        </button>
        <button type="button" title="Clear this form" onClick={tax.clear}>
          Clear
        </button>
      </div>
      <p class="tool-note">
        {`This is a simulation for planning purposes, using SARS's published ${form.taxYear} ` +
          "brackets, rebates, UIF ceiling, and medical credit amounts. It doesn't account for " +
          'travel allowances, home office claims, or other conditions SARS assesses ' +
          'case-by-case. Actual filing happens on SARS eFiling, not here - use this to track ' +
          'and predict, not to submit anything.'}
      </p>
    </section>
  );
}
