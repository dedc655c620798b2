// Import duty: what goods imported into South Africa cost once customs duty, ad valorem tax and
// import VAT are added, with saved scenarios.
import { useEffect, useState } from 'preact/hooks';
import {
  type ImportDutyEstimate,
  type ImportDutyOptions,
  importDuty,
  importDutyOptions,
} from '../../api/dutyCreditTools';
import { formatMoney } from '../../lib/money';
import { formatNumber, formatPercent } from '../../lib/numbers';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import { useLatest } from '../../lib/useLatest';
import { FigureCard } from './FigureCard';
import { ScenarioPanels } from './ScenarioPanels';
import { ToolSelect, ToolSwitch } from './ToolChoices';
import { ToolField } from './ToolField';
import type { ScenarioStore } from './useScenarios';
import { useScenarioForm } from './useScenarioForm';

const BLANK = { name: '', value: '', country: '', itemType: 'general', vatApplicable: true };

const NO_OPTIONS: ImportDutyOptions = { countries: [], itemTypes: [] };

function countryCaption(result: ImportDutyEstimate, country: string) {
  if (result.isSadc) return 'SADC member — 0% duty on most goods';
  return country ? 'Standard duty rates apply' : 'Select a country';
}

function Breakdown(props: {
  result: ImportDutyEstimate;
  country: string;
  money: (amount: number) => string;
}) {
  const { result: r, money } = props;
  return (
    <>
      <div class="tool-cards">
        <FigureCard
          label="Item Value"
          value={money(r.itemValue)}
          caption="Customs value of goods."
        />
        <FigureCard
          label="Country Origin"
          value={props.country || 'Not selected'}
          caption={countryCaption(r, props.country)}
        />
        <FigureCard
          label={`Customs Duty (${formatNumber(r.dutyRate, 0, 2)}%)`}
          value={money(r.customsDuty)}
          caption={r.isSadc ? 'Zero-rated under SADC Trade Protocol' : 'Applied to item value'}
        />
        {r.adValoremRate > 0 && (
          <FigureCard
            label={`Ad Valorem Tax (${formatNumber(r.adValoremRate, 0, 2)}%)`}
            value={money(r.adValoremTax)}
            caption="Separate from customs duty."
          />
        )}
        <FigureCard
          label={`Import VAT (${formatNumber(r.vatRate, 0, 2)}%)`}
          value={money(r.vatOnImport)}
          caption="On (value + duty + ad valorem)"
        />
        <FigureCard
          label="Total Duty & Tax"
          value={money(r.totalDutyAndTax)}
          caption={`${formatPercent(r.dutyAndTaxPercent, 1)} of item value`}
        />
        <FigureCard
          label="Total Landed Cost"
          value={money(r.totalLandedCost)}
          caption="Item value + customs duty + ad valorem + import VAT"
        />
      </div>
      <p class="tool-line">
        {r.isSadc
          ? `As a SADC member, ${props.country} qualifies for 0% duty on most goods under the ` +
            'SADC Trade Protocol. VAT and ad valorem may still apply depending on item type.'
          : 'Estimated costs based on SA simplified tariff schedule. Actual rates may vary ' +
            'depending on specific HS codes and trade agreements. Consult SARS for precise ' +
            'classifications.'}
      </p>
    </>
  );
}

export function ImportDutyTool(props: { store: ScenarioStore; currency: string }) {
  const [options, setOptions] = useState(NO_OPTIONS);
  const form = useScenarioForm(props.store, 'import-duty', {
    blank: BLANK,
    optional: [],
    savedToast: 'Import scenario saved',
    deletedToast: 'Scenario deleted',
  });
  const { fields, set } = form;
  const result = useLatest(
    () =>
      importDuty({
        value: fields.value,
        country: fields.country,
        itemType: fields.itemType,
        vatApplicable: fields.vatApplicable,
      }),
    [fields.value, fields.country, fields.itemType, fields.vatApplicable],
  );
  const money = (amount: number) => formatMoney(amount, props.currency);

  useEffect(() => {
    importDutyOptions().then(setOptions, (refusal) => showToast(refusalText(refusal), 'error'));
  }, []);

  return (
    <ScenarioPanels
      form={form}
      formTitle="Import Details"
      resultTitle="Import Cost Breakdown"
      name={{ placeholder: 'Scenario name (optional)' }}
      placeholder="Enter an item value and country of origin to see the breakdown."
      result={result && <Breakdown result={result} country={fields.country} money={money} />}
    >
      <ToolField
        label="Item Value (Customs Value)"
        placeholder="e.g. 15000"
        value={fields.value}
        onChange={set('value')}
      />
      <ToolSelect
        label="Country of Origin"
        value={fields.country}
        options={[
          { value: '', label: 'Select a country or region' },
          ...options.countries.map((country) => ({
            value: country.name,
            label: `${country.name} (${country.region})`,
          })),
        ]}
        onChange={set('country')}
      />
      <ToolSelect
        label="Item Type"
        value={fields.itemType}
        options={options.itemTypes}
        onChange={set('itemType')}
      />
      <ToolSwitch
        label="VAT applicable (15%)"
        on={fields.vatApplicable}
        onChange={set('vatApplicable')}
      />
    </ScenarioPanels>
  );
}
