// The statement and receipt import's commands: reading a bank statement, the review rows, the
// commit. Dates, signs, categories and every check are the core's; a refusal rejects with its
// text.
import { commandsOf } from '../lib/bridge';
import type { NoArgs } from './answers';

// The import (ui/import): bank profiles, a read statement, review rows, a parsed receipt.
export interface BankProfileInfo {
  id: string;
  name: string;
  hint: string | null;
}

// Column indexes into the statement's headers; -1 for none.
export interface CsvColumnMapping {
  date: number;
  description: number;
  amount: number;
  debit: number;
  credit: number;
  category: number;
  type: number;
  fee: number; // bank charges beside the amounts, each read as an expense row of its own
  isDualColumn: boolean;
}

export interface ParsedStatement {
  headers: string[];
  rows: string[][];
  delimiter: string;
  // The bank the statement is read as; null for Generic.
  profile: { id: string; name: string } | null;
  mapping: CsvColumnMapping;
}

// One row of the import review. After an edit, `amount` and `quantity` hold the text typed,
// which the core reads when the rows are imported.
export interface ImportReviewRow {
  id: number;
  date: string; // "YYYY-MM-DD", or "" until the user picks one
  dateText: string; // the source's own date text
  description: string;
  amount: number | string;
  amountText: string; // the source's own amount text, when it could not be read
  type: 'income' | 'expense';
  category: string;
  accountId: number | null;
  paymentMethod: string;
  quantity: number | string | null;
  lineNote: string | null;
  isFee: boolean; // from a statement's fee column: written as a bank fee
  doubt: string; // why the row may be misread (its receipt does not add up), or ''
  selected: boolean;
}

// What the commit reads of a row it writes.
export type CommittedRow = Pick<
  ImportReviewRow,
  | 'date'
  | 'description'
  | 'amount'
  | 'type'
  | 'category'
  | 'accountId'
  | 'paymentMethod'
  | 'quantity'
  | 'lineNote'
  | 'isFee'
>;

export interface ReceiptItem {
  description: string;
  quantity: number;
  unitPrice: number;
  total: number;
  doubt: string; // why its price may be misread: its receipt does not add up; or ''
}

// How far the running receipt scan has come; {done, 100} when none runs.
export interface OcrProgress {
  stage: 'loading' | 'recognizing' | 'parsing' | 'done';
  percent: number;
}

export interface ParsedReceipt {
  storeName: string;
  date: string;
  items: ReceiptItem[];
  total: number;
  subtotal: number;
  vat: number;
  confidence: number;
  rawText: string;
  // Why the reading may be wrong (the items and the total disagree, no total was read, a total
  // or VAT line could not be read); empty when none.
  doubts: string[];
}

export type ImportCommands = {
  'plugin:import|bank_profiles': { args: NoArgs; result: BankProfileInfo[] };
  'plugin:import|read_statement_csv': {
    args: { path: string; bankId: string };
    result: ParsedStatement;
  };
  'plugin:import|statement_review_rows': {
    args: {
      rows: string[][];
      mapping: Partial<CsvColumnMapping>;
      profileId: string;
      accountId: number | null;
    };
    result: ImportReviewRow[];
  };
  'plugin:import|commit_import': { args: { rows: CommittedRow[] }; result: { count: number } };
  'plugin:import|parse_receipt_text': {
    args: { text: string; confidence: number };
    result: ParsedReceipt;
  };
  'plugin:import|guess_import_category': { args: { text: string }; result: string };
  'plugin:import|scan_receipt': { args: { path: string }; result: ParsedReceipt };
  'plugin:import|receipt_scan_progress': { args: NoArgs; result: OcrProgress };
  'plugin:import|combine_receipts': { args: { receipts: ParsedReceipt[] }; result: ParsedReceipt };
  'plugin:import|receipt_review_rows': {
    args: { receipt: ParsedReceipt; accountId: number | null };
    result: ImportReviewRow[];
  };
};

const { invoke } = commandsOf<ImportCommands>();

// "other" reads a statement without naming a bank: its columns are detected or guessed.
export const GENERIC_BANK = 'other';

export function bankProfiles(): Promise<BankProfileInfo[]> {
  return invoke('plugin:import|bank_profiles');
}

// The file must be one the user picked (the file scope refuses any other).
export function readStatementCsv(path: string, bankId: string): Promise<ParsedStatement> {
  return invoke('plugin:import|read_statement_csv', { path, bankId });
}

export function statementReviewRows(
  statement: ParsedStatement,
  mapping: Partial<CsvColumnMapping>,
  profileId: string,
  accountId: number | null,
): Promise<ImportReviewRow[]> {
  return invoke('plugin:import|statement_review_rows', {
    rows: statement.rows,
    mapping,
    profileId,
    accountId,
  });
}

// Writes the selected rows that have a description, all or none; the number written. Only the
// selected rows go, with only what the commit reads: a year of a busy statement is 10 000 rows,
// and the whole review rows made a body of 2.7 MB for the core to read.
export async function commitImport(rows: ImportReviewRow[]): Promise<number> {
  const written: CommittedRow[] = rows
    .filter((row) => row.selected)
    .map((row) => ({
      date: row.date,
      description: row.description,
      amount: row.amount,
      type: row.type,
      category: row.category,
      accountId: row.accountId,
      paymentMethod: row.paymentMethod,
      quantity: row.quantity,
      lineNote: row.lineNote,
      isFee: row.isFee,
    }));
  return (await invoke('plugin:import|commit_import', { rows: written })).count;
}

// Reads one receipt picture the user picked: prepared, recognised and parsed by the core. A
// picture that cannot be read or decoded is refused with the reason.
export function scanReceipt(path: string): Promise<ParsedReceipt> {
  return invoke('plugin:import|scan_receipt', { path });
}

// How far the running scan has come; it answers while scanReceipt runs.
export function receiptScanProgress(): Promise<OcrProgress> {
  return invoke('plugin:import|receipt_scan_progress');
}

export function combineReceipts(receipts: ParsedReceipt[]): Promise<ParsedReceipt> {
  return invoke('plugin:import|combine_receipts', { receipts });
}

export function receiptReviewRows(
  receipt: ParsedReceipt,
  accountId: number | null,
): Promise<ImportReviewRow[]> {
  return invoke('plugin:import|receipt_review_rows', { receipt, accountId });
}
