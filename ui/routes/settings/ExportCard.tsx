// The Export card: the full backup, and the transactions as CSV between two optional dates.
import { exportFullBackup, exportTransactionsCsv } from '../../api/backup';
import { showToast } from '../../lib/toast';
import { type CardMemory, useKeptState } from './cardMemory';
import { runFileOperation } from './fileOperation';

export function ExportCard(props: { memory: CardMemory }) {
  const { memory } = props;
  const [backingUp, setBackingUp] = useKeptState(memory, 'export.backup-busy', false);
  const [exporting, setExporting] = useKeptState(memory, 'export.csv-busy', false);
  const [from, setFrom] = useKeptState(memory, 'export.from', '');
  const [to, setTo] = useKeptState(memory, 'export.to', '');

  const backup = () =>
    runFileOperation(
      setBackingUp,
      exportFullBackup,
      () => showToast('Backup exported'),
      'Export failed',
    );
  // An empty date field narrows nothing, so it is not sent.
  const exportCsv = () =>
    runFileOperation(
      setExporting,
      () => exportTransactionsCsv({ fromDate: from || undefined, toDate: to || undefined }),
      () => showToast('Transactions exported'),
      'Export failed',
    );

  return (
    <>
      <p class="settings-card-text">Download your data as a backup or spreadsheet.</p>
      <button type="button" class="settings-action" disabled={backingUp} onClick={backup}>
        <span class="settings-action-label">
          {backingUp ? 'Exporting...' : 'Full Backup (.quor)'}
        </span>
        <span class="settings-action-line">
          All accounts, transactions, budgets, goals, and settings
        </span>
      </button>
      <section class="settings-subsection" aria-labelledby="csv-export-title">
        <h3 id="csv-export-title">Transaction Export</h3>
        <div class="settings-dates">
          <label>
            From
            <input
              class="settings-field"
              type="date"
              value={from}
              onInput={(event) => setFrom(event.currentTarget.value)}
            />
          </label>
          <label>
            To
            <input
              class="settings-field"
              type="date"
              value={to}
              onInput={(event) => setTo(event.currentTarget.value)}
            />
          </label>
        </div>
        <button type="button" class="settings-button" disabled={exporting} onClick={exportCsv}>
          {exporting ? 'Exporting...' : 'Export CSV'}
        </button>
        <p class="settings-note">Filters are optional — leave blank for all transactions</p>
      </section>
    </>
  );
}
