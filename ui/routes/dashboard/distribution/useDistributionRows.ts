// The destination rows of a distribute or windfall dialog, kept inside the dialog. Each row has
// a key of its own, so removing one never hands its fields to the next. A row whose card is no
// longer among the cards (deleted in another window, the page read again) loses its card, so
// the dialog never offers to move money to a card it does not show.
import { useEffect, useState } from 'preact/hooks';
import { distributionFigures, newDistributionRow } from '../../../api/distribution';
import type { DistributionQuestion, DistributionRow } from '../../../api/distributionTypes';

export interface KeyedRow extends DistributionRow {
  key: number;
}

let lastKey = 0;
const keyed = (row: DistributionRow): KeyedRow => ({ ...row, key: ++lastKey });

export function useDistributionRows(cards: readonly { id: number }[]) {
  const [rows, setRows] = useState<KeyedRow[]>(() => [keyed(newDistributionRow())]);
  const patch = (key: number, change: Partial<DistributionRow>) =>
    setRows((all) => all.map((row) => (row.key === key ? { ...row, ...change } : row)));
  useEffect(() => {
    const gone = (row: KeyedRow) =>
      row.accountId !== null && !cards.some((card) => card.id === row.accountId);
    setRows((all) =>
      all.some(gone) ? all.map((row) => (gone(row) ? { ...row, accountId: null } : row)) : all,
    );
  }, [cards]);
  return {
    rows,
    plain: rows.map(({ accountId, mode, value }): DistributionRow => ({ accountId, mode, value })),
    patch,
    add: () => setRows((all) => [...all, keyed(newDistributionRow())]),
    remove: (key: number) => setRows((all) => all.filter((row) => row.key !== key)),
    // None left: one new row, as a dialog always holds one.
    replace: (next: DistributionRow[]) =>
      setRows((next.length > 0 ? next : [newDistributionRow()]).map(keyed)),
    // The mode button keeps the row's share: the core converts the value as the figures read it
    // at this moment.
    async switchMode(row: KeyedRow, index: number, question: DistributionQuestion) {
      const figures = await distributionFigures(question);
      const share = figures.rows[index];
      if (!share) return;
      patch(row.key, {
        mode: row.mode === 'percent' ? 'amount' : 'percent',
        value: String(row.mode === 'percent' ? share.amount : share.percent),
      });
    },
  };
}

export type DistributionRowsState = ReturnType<typeof useDistributionRows>;
