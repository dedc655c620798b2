// The statement and receipt import's commands: reading a bank statement, the review rows, the
// commit. Dates, signs, categories and every check are the core's; a refusal rejects with its
// text.
import { invoke } from '../lib/bridge';
import type {
  CsvColumnMapping,
  ImportReviewRow,
  OcrProgress,
  ParsedReceipt,
  ParsedStatement,
} from './types';
import type { BankProfileInfo } from './types';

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

// Writes the selected rows that have a description, all or none; the number written.
export async function commitImport(rows: ImportReviewRow[]): Promise<number> {
  return (await invoke('plugin:import|commit_import', { rows })).count;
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
