// The import's state, kept by the page that hosts it (the settings page) while that page is
// open: the cards and the one that receives imported rows, the chosen bank, the statement being
// mapped, the receipt scanner's pictures and result, and the review. Closing a card keeps it;
// leaving the page drops it.
import { useEffect, useState } from 'preact/hooks';
import { openDialog } from '../api/dialog';
import { readStatementCsv, receiptReviewRows, statementReviewRows } from '../api/imports';
import { listAccounts } from '../api/ledger';
import { refusalText } from '../lib/refusal';
import { showToast } from '../lib/toast';
import { type ReceiptScanState, useReceiptScan } from './useReceiptScan';
import type { CsvColumnMapping, ImportReviewRow, ParsedStatement } from '../api/imports';
import type { Account } from '../api/ledgerTypes';

export type ReviewMode = 'csv' | 'receipt';

export interface OpenReview {
  mode: ReviewMode;
  storeName: string;
  rows: ImportReviewRow[];
}

export interface ImportState {
  cards: Account[];
  // Reads the cards again, the first becoming the target (after a restore or a reset).
  reloadCards: () => void;
  targetCardId: number | null;
  setTargetCardId: (id: number) => void;
  bank: string;
  chooseBank: (id: string) => void;
  statement: ParsedStatement | null;
  beginStatementImport: () => Promise<void>;
  discardStatement: () => void;
  receipts: ReceiptScanState;
  // The scanned items into the review; nothing happens without a result or a card.
  openReceiptReview: () => Promise<void>;
  review: OpenReview | null;
  openStatementReview: (mapping: CsvColumnMapping) => Promise<void>;
  openReview: (review: OpenReview) => void;
  closeReview: () => void;
  // After the review has written its rows: what it was built from is discarded too.
  finishImport: () => void;
}

export function useImportState(): ImportState {
  const [cards, setCards] = useState<Account[]>([]);
  const [targetCardId, setTargetCardId] = useState<number | null>(null);
  const [bank, chooseBank] = useState('standard-bank');
  const [statement, setStatement] = useState<ParsedStatement | null>(null);
  const [review, setReview] = useState<OpenReview | null>(null);
  const receipts = useReceiptScan();

  function reloadCards() {
    listAccounts().then(
      (list) => {
        setCards(list);
        setTargetCardId(list[0]?.id ?? null);
      },
      (refusal) => showToast(refusalText(refusal), 'error'),
    );
  }

  useEffect(reloadCards, []);

  async function beginStatementImport() {
    setStatement(null);
    try {
      const path = await openDialog({ filters: [{ name: 'CSV', extensions: ['csv'] }] });
      if (path === null) return;
      setStatement(await readStatementCsv(path, bank));
    } catch (refusal) {
      showToast(`Failed to read CSV: ${refusalText(refusal)}`, 'error');
    }
  }

  async function openStatementReview(mapping: CsvColumnMapping) {
    if (statement === null || targetCardId === null) return;
    try {
      // Dates are read by the bank the statement was read as, which its rows may name.
      const profileId = statement.profile?.id ?? bank;
      const rows = await statementReviewRows(statement, mapping, profileId, targetCardId);
      setReview({ mode: 'csv', storeName: '', rows });
    } catch (refusal) {
      showToast(`Failed to read CSV: ${refusalText(refusal)}`, 'error');
    }
  }

  async function openReceiptReview() {
    const result = receipts.result;
    if (result === null || targetCardId === null) return;
    try {
      const rows = await receiptReviewRows(result, targetCardId);
      setReview({ mode: 'receipt', storeName: result.storeName, rows });
    } catch (refusal) {
      showToast(refusalText(refusal), 'error');
    }
  }

  return {
    cards,
    reloadCards,
    targetCardId,
    setTargetCardId,
    bank,
    chooseBank,
    statement,
    beginStatementImport,
    discardStatement: () => setStatement(null),
    receipts,
    openReceiptReview,
    review,
    openStatementReview,
    openReview: setReview,
    closeReview: () => setReview(null),
    finishImport() {
      if (review?.mode === 'csv') setStatement(null);
      if (review?.mode === 'receipt') receipts.clear();
      setReview(null);
    },
  };
}
