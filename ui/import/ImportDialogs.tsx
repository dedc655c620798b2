// The import's dialogs over the page that hosts the import: the statement's column mapping and,
// above it, the review. `onImported` runs after the review has written its rows, for the host
// to close the card that started the import.
import { CsvMappingDialog } from './CsvMappingDialog';
import { ImportReviewDialog } from './ImportReviewDialog';
import type { ImportState } from './useImportState';

export function ImportDialogs(props: { imports: ImportState; onImported: () => void }) {
  const { imports } = props;
  return (
    <>
      {imports.statement && (
        <CsvMappingDialog
          statement={imports.statement}
          cards={imports.cards}
          targetCardId={imports.targetCardId}
          onTargetCard={imports.setTargetCardId}
          onReview={imports.openStatementReview}
          onCancel={imports.discardStatement}
        />
      )}
      {imports.review && (
        <ImportReviewDialog
          mode={imports.review.mode}
          storeName={imports.review.storeName}
          rows={imports.review.rows}
          targetCardId={imports.targetCardId}
          onClose={imports.closeReview}
          onImported={() => {
            imports.finishImport();
            props.onImported();
          }}
        />
      )}
    </>
  );
}
