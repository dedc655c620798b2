// "Exchange Rates": how many home-currency units one unit of each wallet currency is worth. The
// wallet behind it follows each keystroke; only "Save" stores the table.
import { DecimalField } from '../../components/DecimalField';
import { DialogHeader, Modal } from '../../components/Modal';
import type { TypedRates, WalletRate } from '../../api/currencyTools';

export function WalletRatesDialog(props: {
  home: string;
  names: WalletRate[];
  typed: TypedRates;
  onChange: (code: string, rate: string) => void;
  onClear: () => void;
  // The save is running.
  busy: boolean;
  onSave: () => void;
  onClose: () => void;
}) {
  const rateOf = (code: string) => props.typed.find((entry) => entry.code === code)?.rate ?? '';
  return (
    <Modal
      class="tool-rates-dialog"
      dimLabel="Close"
      labelledBy="wallet-rates-title"
      onClose={props.onClose}
    >
      <DialogHeader titleId="wallet-rates-title" title="Exchange Rates" onClose={props.onClose} />
      <p class="tool-note">
        {`Set how many ${props.home} equal 1 unit of each currency (e.g. USD 18.50 means $1 = ` +
          'R18.50). Click "Update Rates" to fetch live rates instead.'}
      </p>
      <ul class="tool-rate-rows">
        {props.names.map((currency) => (
          <li key={currency.code}>
            <strong>{currency.code}</strong>
            <span>{currency.name}</span>
            <DecimalField
              label={`${currency.code} rate`}
              placeholder="0"
              value={rateOf(currency.code)}
              onChange={(rate) => props.onChange(currency.code, rate)}
            />
          </li>
        ))}
      </ul>
      <div class="tool-actions">
        <button type="button" onClick={props.onClear}>
          Clear
        </button>
        <button type="button" class="tool-primary" disabled={props.busy} onClick={props.onSave}>
          Save
        </button>
      </div>
    </Modal>
  );
}
