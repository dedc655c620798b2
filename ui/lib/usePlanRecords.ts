// The view state a planning page keeps about its records: the one expanded row, the record in
// the dialog (null for a new one) and the record awaiting the delete question.
import { useState } from 'preact/hooks';

export interface PlanRecords<R, K> {
  expanded: K | null;
  // Expands the row, or collapses it when it is the expanded one.
  toggle: (key: K) => void;
  editing: { record: R | null } | null;
  edit: (record: R | null) => void;
  closeEditor: () => void;
  deleting: R | null;
  askDelete: (record: R) => void;
  closeDelete: () => void;
  // The record is gone: the question closes, and its row collapses when it was expanded.
  deleted: () => void;
}

export function usePlanRecords<R, K>(keyOf: (record: R) => K): PlanRecords<R, K> {
  const [expanded, setExpanded] = useState<K | null>(null);
  const [editing, setEditing] = useState<{ record: R | null } | null>(null);
  const [deleting, setDeleting] = useState<R | null>(null);
  return {
    expanded,
    toggle: (key) => setExpanded(expanded === key ? null : key),
    editing,
    edit: (record) => setEditing({ record }),
    closeEditor: () => setEditing(null),
    deleting,
    askDelete: setDeleting,
    closeDelete: () => setDeleting(null),
    deleted: () => {
      if (deleting !== null && expanded === keyOf(deleting)) setExpanded(null);
      setDeleting(null);
    },
  };
}
