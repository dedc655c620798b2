// The shapes many commands share: no arguments, a record's id, the answer of a write and of a
// checked save.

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
// A record as its page showed it: a write that acts on it is refused when the store has moved on.
export type Shown = { id: number; version: number };

// The id and version of a record read with the rest of its fields, to send with a write.
export function shownOf(record: Shown): Shown {
  return { id: record.id, version: record.version };
}
export type Done = null;
