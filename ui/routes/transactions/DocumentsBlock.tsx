// The attachments of the row in edit: attach, view and remove. A removal names the attachment as
// the list showed it; one refused because the store moved on reads the list again.
import { useEffect, useState } from 'preact/hooks';
import {
  attachDocuments,
  formatFileSize,
  listDocuments,
  removeDocument,
} from '../../api/attachments';
import { refusalText } from '../../lib/refusal';
import { useWriteGuard } from '../../lib/saving';
import { useReloadWhenStoreMoved } from '../../lib/storeMoved';
import { showToast } from '../../lib/toast';
import { DocumentPreviewDialog } from './DocumentPreviewDialog';
import type { TransactionDocument } from '../../api/ledgerTypes';


export function DocumentsBlock(props: { transactionId: number }) {
  const [documents, setDocuments] = useState<TransactionDocument[] | null>(null);
  const [preview, setPreview] = useState<TransactionDocument | null>(null);

  const listFailed = (error: unknown) => showToast(refusalText(error), 'error');

  // A failed read keeps the list shown and is reported as a read, never as the change before it.
  async function refresh() {
    try {
      setDocuments(await listDocuments(props.transactionId));
    } catch (error) {
      listFailed(error);
    }
  }

  useReloadWhenStoreMoved(refresh);

  useEffect(() => {
    let live = true;
    setDocuments(null);
    listDocuments(props.transactionId).then((list) => live && setDocuments(list), listFailed);
    return () => {
      live = false;
    };
  }, [props.transactionId]);

  // One attach or removal at a time, until the list is read again.
  const changing = useWriteGuard();

  const attach = () =>
    changing.run(() =>
      attachDocuments(props.transactionId, refresh, (text) =>
        showToast(`Failed to attach: ${text}`, 'error'),
      ).catch((error) => showToast(`Failed to attach: ${refusalText(error)}`, 'error')),
    );

  const remove = (document: TransactionDocument) =>
    changing.run(async () => {
      try {
        await removeDocument(document);
        await refresh();
      } catch (error) {
        showToast(refusalText(error), 'error');
      }
    });

  return (
    <div class="tx-documents">
      <div class="tx-documents-head">
        <span>Documents</span>
        <button type="button" class="tx-secondary" disabled={changing.busy} onClick={attach}>
          Attach
        </button>
      </div>
      {documents === null ? (
        <p class="tx-muted">Loading...</p>
      ) : documents.length === 0 ? (
        <p class="tx-muted">No documents attached</p>
      ) : (
        <ul>
          {documents.map((document) => (
            <li key={document.id}>
              <svg class="tx-doc-icon" viewBox="0 0 24 24" aria-hidden="true">
                <path
                  d={
                    document.mime_type.startsWith('image/')
                      ? 'M3 5h18v14H3z M3 16l5-5 4 4 3-3 6 6 M15.5 8.5h.01'
                      : 'M6 3h8l4 4v14H6z M14 3v4h4 M9 12h6 M9 16h6'
                  }
                />
              </svg>
              <span class="tx-doc-name">{document.original_name}</span>
              <span class="tx-muted">{formatFileSize(document.file_size)}</span>
              <button type="button" title="View" onClick={() => setPreview(document)}>
                View
              </button>
              <button
                type="button"
                title="Remove"
                disabled={changing.busy}
                onClick={() => remove(document)}
              >
                Remove
              </button>
            </li>
          ))}
        </ul>
      )}
      {preview && <DocumentPreviewDialog document={preview} onClose={() => setPreview(null)} />}
    </div>
  );
}
