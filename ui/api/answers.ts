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
// A record as its page showed it: a write sends it, and the core refuses the write when the
// record has changed since.
export type Shown = { id: number; version: number };
// The id and version of a record as shown, without the rest of the record.
export const shownOf = (record: Shown): Shown => ({ id: record.id, version: record.version });
export type Done = null;
