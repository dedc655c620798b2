// The one place imported rows become transactions: the rows of a statement (mode csv) or of
// scanned receipts (mode receipt), filtered, selected, edited, added and removed, then written
// by the core all at once.
import { useCallback, useEffect, useState } from 'preact/hooks';
import { DialogHeader, Modal } from '../components/Modal';
import { NameOptions } from '../components/NameOptions';
import { todayString } from '../api/settings';
import { commitImport } from '../api/imports';
import { builtInCategories } from '../api/referenceLists';
import { refusalText } from '../lib/refusal';
import { showToast } from '../lib/toast';
import { counted } from './counted';
import type { RowPatch } from './ReviewRowLine';
import { ReviewRowList } from './ReviewRowList';
import type { ReviewMode } from './useImportState';
import { useWriteGuard } from '../lib/saving';
import type { ImportReviewRow } from '../api/imports';

const matches = (row: ImportReviewRow, filter: string) =>
  row.description.toLowerCase().includes(filter.toLowerCase());

export function ImportReviewDialog(props: {
  mode: ReviewMode;
  storeName: string;
  rows: ImportReviewRow[];
  targetCardId: number | null;
  onClose: () => void;
  onImported: () => void;
}) {
  const [rows, setRows] = useState(props.rows);
  const [filter, setFilter] = useState('');
  const [bulkCategory, setBulkCategory] = useState('');
  const [categories, setCategories] = useState<string[]>([]);
  const [today, setToday] = useState('');
  // Until the commit's answer: a second press would import every row again.
  const importing = useWriteGuard();
  // After a refused import: the selected rows still without a date are marked.
  const [markUndated, setMarkUndated] = useState(false);

  useEffect(() => {
    const failed = (refusal: unknown) => showToast(refusalText(refusal), 'error');
    builtInCategories().then(setCategories, failed);
    todayString().then(setToday, failed);
  }, []);

  const change = useCallback((id: number, patch: RowPatch) => {
    setRows((all) => all.map((row) => (row.id === id ? { ...row, ...patch } : row)));
  }, []);
  const remove = useCallback((id: number) => {
    setRows((all) => all.filter((row) => row.id !== id));
  }, []);

  function addRow() {
    const id = rows.reduce((largest, row) => Math.max(largest, row.id), 0) + 1;
    setRows([
      ...rows,
      {
        id,
        date: today,
        dateText: '',
        description: '',
        amount: 0,
        amountText: '',
        type: 'expense',
        category: 'Other',
        accountId: props.targetCardId,
        paymentMethod: '',
        quantity: null,
        lineNote: null,
        isFee: false,
        doubt: '',
        selected: true,
      },
    ]);
  }

  function applyToFiltered() {
    const trimmed = filter.trim();
    if (trimmed !== '') {
      const category = bulkCategory;
      setRows(rows.map((row) => (matches(row, trimmed) ? { ...row, category } : row)));
    }
    setBulkCategory('');
    showToast('Category applied to matching rows');
  }

  const importRows = () =>
    importing.run(async () => {
      try {
        const written = await commitImport(rows);
        showToast(`Imported ${counted(written, 'transaction', 'transactions')}`);
        props.onImported();
      } catch (refusal) {
        showToast(`Import failed: ${refusalText(refusal)}`, 'error');
        setMarkUndated(true);
      }
    });

  const trimmed = filter.trim();
  const visible = trimmed === '' ? rows : rows.filter((row) => matches(row, trimmed));
  const selected = rows.filter((row) => row.selected).length;
  const title = props.mode === 'csv' ? 'Import Review' : 'Receipt Review';

  return (
    <Modal
      class="imp-dialog imp-review"
      dimLabel="Cancel"
      labelledBy="imp-review-title"
      onClose={props.onClose}
    >
      <DialogHeader titleId="imp-review-title" title={title} onClose={props.onClose} />
      <p class="imp-subtitle">
        {counted(rows.length, 'item', 'items')}
        {props.storeName !== '' && ` · ${props.storeName}`}
      </p>
      <div class="imp-bulk">
        <input
          type="text"
          placeholder="Filter by description..."
          value={filter}
          onInput={(event) => setFilter((event.target as HTMLInputElement).value)}
        />
        <select
          aria-label="Category for the filtered rows"
          value={bulkCategory}
          onChange={(event) => setBulkCategory((event.target as HTMLSelectElement).value)}
        >
          <option value="">Select category...</option>
          <NameOptions names={categories} />
        </select>
        <button
          type="button"
          class="imp-secondary"
          title="Set the category on every row whose description matches the filter"
          disabled={filter === '' || bulkCategory === ''}
          onClick={applyToFiltered}
        >
          Apply to filtered
        </button>
      </div>
      {trimmed !== '' && (
        <p class="imp-note">
          {visible.length} of {counted(rows.length, 'row', 'rows')} match "{trimmed}"
        </p>
      )}
      <ReviewRowList
        rows={visible}
        categories={categories}
        markUndated={markUndated}
        onChange={change}
        onRemove={remove}
      />
      <button type="button" class="imp-add" disabled={today === ''} onClick={addRow}>
        + Add row
      </button>
      <footer class="imp-actions">
        <span class="imp-count">
          {selected} of {rows.length} selected
        </span>
        <button type="button" class="imp-secondary" onClick={props.onClose}>
          Cancel
        </button>
        <button
          type="button"
          class="imp-primary"
          disabled={selected === 0 || importing.busy}
          onClick={importRows}
        >
          Import {selected} {selected === 1 ? 'Transaction' : 'Transactions'}
        </button>
      </footer>
    </Modal>
  );
}
