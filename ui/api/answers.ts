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
export type Done = null;
