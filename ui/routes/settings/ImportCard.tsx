// The Import card: the restore of a full backup, and below it the statement import.
import { CsvImportSection } from '../../import/CsvImportSection';
import type { ImportState } from '../../import/useImportState';
import { restoreBackup } from '../../api/backup';
import { showToast } from '../../lib/toast';
import { type CardMemory, useKeptState } from './cardMemory';
import { runFileOperation } from './fileOperation';

export function ImportCard(props: {
  memory: CardMemory;
  imports: ImportState;
  onRestored: () => void;
}) {
  const [restoring, setRestoring] = useKeptState(props.memory, 'import.restore-busy', false);

  const restore = () =>
    runFileOperation(
      setRestoring,
      restoreBackup,
      () => {
        showToast('Backup restored — refreshing...');
        props.onRestored();
      },
      'Restore failed',
    );

  return (
    <>
      <p class="settings-card-text">Restore from a backup or import bank statements.</p>
      <button type="button" class="settings-action" disabled={restoring} onClick={restore}>
        <span class="settings-action-label">
          {restoring ? 'Restoring...' : 'Restore Backup (.quor)'}
        </span>
        <span class="settings-action-line">Replaces all current data — cannot be undone</span>
      </button>
      <CsvImportSection
        bank={props.imports.bank}
        onChooseBank={props.imports.chooseBank}
        onImport={props.imports.beginStatementImport}
      />
    </>
  );
}
