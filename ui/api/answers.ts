// The shapes many commands share: no arguments, a record's id or the record as shown, the
// answer of a write and of a checked save.

export interface ExecuteResult {
  lastInsertId: number;
  rowsAffected: number;
}

// A save of a settings form: the message of the check that stopped it, null once written.
export interface CheckedSave {
  checkMessage: string | null;
}

export type NoArgs = Record<string, never>;
export type Id = { id: number };
// A record as its page showed it: a write carries it, and the core refuses the write when the
// record has changed or gone since ("This ... was changed; the list is refreshed.").
export type Shown = { id: number; version: number };

// Only the id and version of a record, whatever else it holds.
export function shownOf(record: Shown): Shown {
  return { id: record.id, version: record.version };
}
export type Done = null;
