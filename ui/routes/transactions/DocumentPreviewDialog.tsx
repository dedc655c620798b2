// The preview of one attachment: images inline, PDFs in a frame, anything else as a note. The
// bytes come from the core by document id and are shown from a blob of the page's origin.
import { useEffect, useState } from 'preact/hooks';
import { Modal } from '../../components/Modal';
import { documentUrl, formatFileSize } from '../../api/attachments';
import { showToast } from '../../lib/toast';
import type { TransactionDocument } from '../../api/ledgerTypes';

export function DocumentPreviewDialog(props: {
  document: TransactionDocument;
  onClose: () => void;
}) {
  const { document } = props;
  const [url, setUrl] = useState<string | null>(null);

  useEffect(() => {
    let address: string | null = null;
    let live = true;
    documentUrl(document).then(
      (made) => {
        address = made;
        if (live) setUrl(made);
        else URL.revokeObjectURL(made);
      },
      () => {
        showToast('Failed to load document', 'error');
        if (live) props.onClose();
      },
    );
    return () => {
      live = false;
      if (address) URL.revokeObjectURL(address);
    };
  }, [document.id]);

  if (url === null) return null;
  return (
    <Modal
      class="tx-preview"
      dimLabel="Close"
      label={document.original_name}
      onClose={props.onClose}
    >
      <header class="tx-preview-head">
        <div>
          <h2>{document.original_name}</h2>
          <p class="tx-muted">{`${formatFileSize(document.file_size)} · ${document.mime_type}`}</p>
        </div>
        <button type="button" aria-label="Close preview" onClick={props.onClose}>
          ×
        </button>
      </header>
      <div class="tx-preview-body">
        {document.mime_type.startsWith('image/') ? (
          <img src={url} alt={document.original_name} />
        ) : document.mime_type === 'application/pdf' ? (
          <iframe src={url} title={document.original_name} />
        ) : (
          <p>Preview not available for this file type.</p>
        )}
      </div>
    </Modal>
  );
}
