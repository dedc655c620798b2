// A transaction's attached files. The core copies, resolves and removes them by document id;
// the page never handles a stored path.
import { commandsOf } from '../lib/bridge';
import { openDialog } from './dialog';
import { listDocuments } from './ledger';
import { formatNumber } from '../lib/numbers';
import { refusalText } from '../lib/refusal';
import { type Id, type Shown, shownOf } from './answers';
import type { TransactionDocument } from './ledgerTypes';

export type AttachmentCommands = {
  'plugin:data|remove_document': { args: Shown; result: null };
  'plugin:data|read_document': { args: Id; result: Uint8Array };
  'plugin:attachments|attach_document': {
    args: { transactionId: number; path: string };
    result: TransactionDocument;
  };
};

const { invoke } = commandsOf<AttachmentCommands>();

export const ATTACHMENT_EXTENSIONS = ['jpg', 'jpeg', 'png', 'webp', 'gif', 'pdf'];

export function formatFileSize(bytes: number): string {
  if (bytes < 1024) return `${bytes} B`;
  if (bytes < 1024 * 1024) return `${formatNumber(bytes / 1024, 1)} KB`;
  return `${formatNumber(bytes / (1024 * 1024), 1)} MB`;
}

export { listDocuments };

// The attachment as its list showed it (its id and version).
export async function removeDocument(document: Shown): Promise<void> {
  await invoke('plugin:data|remove_document', shownOf(document));
}

// The stored file as a blob address of the page's own origin; the caller revokes it.
export async function documentUrl(document: TransactionDocument): Promise<string> {
  const bytes = await invoke('plugin:data|read_document', { id: document.id });
  return URL.createObjectURL(new Blob([bytes as BlobPart], { type: document.mime_type }));
}

// Lets the user pick files and attaches them one after another; a failing file is reported
// through `failed` and the next one still goes. `attached` runs after every stored file and
// reports its own failures: the file is attached by then.
export async function attachDocuments(
  transactionId: number,
  attached: () => Promise<void>,
  failed: (message: string) => void,
): Promise<void> {
  const picked = await openDialog({
    multiple: true,
    filters: [{ name: 'Documents', extensions: ATTACHMENT_EXTENSIONS }],
  });
  if (picked === null) return;
  for (const path of Array.isArray(picked) ? picked : [picked]) {
    try {
      await invoke('plugin:attachments|attach_document', { transactionId, path });
    } catch (refusal) {
      failed(refusalText(refusal));
      continue;
    }
    await attached();
  }
}
