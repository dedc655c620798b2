// The multi-currency wallet: foreign-currency transactions and hand-typed holdings in the home
// currency, at rates the user keeps or fetches. Rebuilt from what is stored each time its tab is
// opened; every change answers the wallet as it then stands.
import { useEffect, useState } from 'preact/hooks';
import { DecimalField } from '../../components/DecimalField';
import {
  type TypedRates,
  type Wallet,
  type WalletRate,
  walletAddHolding,
  walletClearHoldings,
  walletCompute,
  walletLoad,
  walletRemoveHolding,
  walletSaveRates,
  walletSetHolding,
  walletUpdateRates,
} from '../../api/currencyTools';
import { ask } from '../../api/dialog';
import { formatMoney } from '../../lib/money';
import { formatNumber } from '../../lib/numbers';
import { refusalText } from '../../lib/refusal';
import { useWriteGuard } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import { useLatest } from '../../lib/useLatest';
import { type HoldingEdit, WalletHoldings } from './WalletHoldings';
import { WalletRatesDialog } from './WalletRatesDialog';

const typedFrom = (rates: WalletRate[]): TypedRates =>
  rates.map((entry) => ({ code: entry.code, rate: entry.rate > 0 ? String(entry.rate) : '' }));

function StampLine(props: { wallet: Wallet }) {
  const { stamp, stale } = props.wallet;
  if (!stamp && !stale) return null;
  return (
    <p class="tool-line">
      {stamp && `Last updated: ${stamp} `}
      <span class={stale ? 'tool-warning' : undefined}>
        · rates may be stale - tap Update Rates
      </span>
    </p>
  );
}

function AddHolding(props: {
  wallet: Wallet;
  currency: string;
  amount: string;
  onCurrency: (code: string) => void;
  onAmount: (amount: string) => void;
  busy: boolean;
  onAdd: () => void;
}) {
  const { wallet } = props;
  return (
    <div class="tool-block">
      <h3>Add Holding</h3>
      <div class="tool-row">
        <select
          class="field-control"
          aria-label="Holding currency"
          value={props.currency}
          onChange={(event) => props.onCurrency(event.currentTarget.value)}
        >
          {wallet.rates
            .filter((entry) => entry.code !== wallet.home)
            .map((entry) => (
              <option key={entry.code} value={entry.code}>
                {entry.code}
              </option>
            ))}
        </select>
        <DecimalField
          label="Holding amount"
          placeholder="Amount"
          value={props.amount}
          onChange={props.onAmount}
        />
        <button type="button" class="tool-primary" disabled={props.busy} onClick={props.onAdd}>
          Add
        </button>
      </div>
      <small class="tool-note">
        {`Add a balance you hold in this currency. Each holding's ${wallet.home} value is worked ` +
          'out from the rates you set in "Manage Rates".'}
      </small>
    </div>
  );
}

function Totals(props: { wallet: Wallet }) {
  const { wallet } = props;
  return (
    <>
      <div class="tool-card">
        <span class="tool-card-label">Total Value</span>
        <strong class="tool-card-value figures">{formatMoney(wallet.total, wallet.home)}</strong>
        <small>{`All holdings converted to ${wallet.home}`}</small>
        {wallet.missingRates.length > 0 && (
          <small class="tool-warning">
            {`Set a rate for ${wallet.missingRates.join(', ')} in "Manage Rates" to include it ` +
              'in the total.'}
          </small>
        )}
      </div>
      <div class="tool-block">
        <h3>{`Conversion Rates (${wallet.home} per 1 unit)`}</h3>
        <ul class="tool-rate-list">
          {wallet.rates
            .filter((entry) => entry.rate > 0)
            .map((entry) => (
              <li key={entry.code}>
                <strong>{entry.code}</strong>
                <span>{entry.name}</span>
                <span class="figures">{formatNumber(entry.rate, 4)}</span>
              </li>
            ))}
        </ul>
      </div>
    </>
  );
}

export function WalletTool(props: { active: boolean }) {
  const [wallet, setWallet] = useState<Wallet | null>(null);
  const [failure, setFailure] = useState('');
  // The dialog's table while it differs from the stored one; shown, never stored, until Save.
  const [edited, setEdited] = useState<TypedRates | null>(null);
  const [add, setAdd] = useState({ currency: 'USD', amount: '' });
  const [edit, setEdit] = useState<HoldingEdit | null>(null);
  const [busy, setBusy] = useState(false);
  const [dialog, setDialog] = useState(false);
  // One holding or rates write at a time: a second press of "Add" would add the amount twice.
  const writing = useWriteGuard();
  const computed = useLatest(edited ? () => walletCompute(edited) : null, [edited, wallet]);
  const shown = (edited && computed) || wallet;

  useEffect(() => {
    if (!props.active) return;
    setWallet(null);
    setFailure('');
    setEdited(null);
    setEdit(null);
    walletLoad().then(
      (loaded) => {
        setWallet(loaded);
        setAdd({ currency: loaded.addCurrency, amount: '' });
      },
      (refusal) => setFailure(refusalText(refusal)),
    );
  }, [props.active]);

  // Runs one change; answers whether it was made (a refusal is shown in the error toast).
  async function change(run: () => Promise<Wallet>, done: string): Promise<boolean> {
    try {
      setWallet(await run());
      showToast(done);
      return true;
    } catch (refusal) {
      showToast(refusalText(refusal), 'error');
      return false;
    }
  }

  const addHolding = () =>
    writing.run(async () => {
      const code = add.currency;
      if (await change(() => walletAddHolding(code, add.amount), `${code} holding added`))
        setAdd((current) => ({ ...current, amount: '' }));
    });

  const saveEdit = () =>
    writing.run(async () => {
      if (!edit) return;
      const code = edit.currency;
      const updated = `${code} holding updated`;
      if (await change(() => walletSetHolding(code, edit.amount), updated)) setEdit(null);
    });

  const removeHolding = (code: string) =>
    writing.run(async () => {
      if (await change(() => walletRemoveHolding(code), `${code} manual holding removed`))
        setEdit((current) => (current?.currency === code ? null : current));
    });

  const clearManual = () =>
    writing.run(async () => {
      const question = 'Remove all manual holdings? Amounts added from transactions are kept.';
      if (!(await ask(question))) return;
      if (await change(walletClearHoldings, 'Manual holdings cleared')) setEdit(null);
    });

  async function updateRates() {
    setBusy(true);
    try {
      const updated = await walletUpdateRates();
      setWallet(updated);
      setEdited(null);
      showToast(
        updated.source === 'live' ? 'Rates updated' : 'Rates updated from saved data (offline)',
      );
    } catch (refusal) {
      showToast(refusalText(refusal), 'error');
    } finally {
      setBusy(false);
    }
  }

  async function clearRates() {
    try {
      setEdited(typedFrom((await walletCompute([])).rates));
      showToast('Rates reset to 0');
    } catch (refusal) {
      showToast(refusalText(refusal), 'error');
    }
  }

  const saveRates = (typed: TypedRates) =>
    writing.run(async () => {
      if (await change(() => walletSaveRates(typed), 'Rates saved')) {
        setEdited(null);
        setDialog(false);
      }
    });

  if (!shown) return <p class="tool-placeholder">{failure || 'Loading...'}</p>;
  const typed = edited ?? typedFrom(shown.rates);
  return (
    <section class="tool-form tool-wallet surface">
      <div class="tool-actions">
        <button type="button" onClick={() => setDialog(true)}>
          Manage Rates
        </button>
        <button type="button" class="tool-primary" disabled={busy} onClick={updateRates}>
          {busy ? 'Fetching...' : 'Update Rates'}
        </button>
      </div>
      <StampLine wallet={shown} />
      <AddHolding
        wallet={shown}
        currency={add.currency}
        amount={add.amount}
        onCurrency={(currency) => setAdd((current) => ({ ...current, currency }))}
        onAmount={(amount) => setAdd((current) => ({ ...current, amount }))}
        busy={writing.busy}
        onAdd={addHolding}
      />
      <WalletHoldings
        wallet={shown}
        edit={edit}
        onEdit={setEdit}
        busy={writing.busy}
        onSaveEdit={saveEdit}
        onRemove={removeHolding}
        onClearManual={clearManual}
      />
      <Totals wallet={shown} />
      {dialog && (
        <WalletRatesDialog
          home={shown.home}
          names={shown.rates}
          typed={typed}
          onChange={(code, rate) =>
            setEdited(typed.map((entry) => (entry.code === code ? { code, rate } : entry)))
          }
          onClear={clearRates}
          busy={writing.busy}
          onSave={() => saveRates(typed)}
          onClose={() => setDialog(false)}
        />
      )}
    </section>
  );
}
