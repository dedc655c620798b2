// The receipt scanner's state, kept by the page that hosts the import while it is open: the
// picked pictures (shown from blobs of their bytes), the running scan and its progress, and the
// combined result. Closing the scanner's card keeps all of it, a running scan included.
import { useEffect, useRef, useState } from 'preact/hooks';
import { openDialog } from '../api/dialog';
import { readFile } from '../api/fs';
import { combineReceipts, receiptScanProgress, scanReceipt } from '../api/imports';
import { refusalText } from '../lib/refusal';
import { showToast } from '../lib/toast';
import type { OcrProgress, ParsedReceipt } from '../api/imports';

export interface ReceiptImage {
  path: string;
  url: string; // a blob address of the file's bytes, revoked when the picture leaves
}

export interface ReceiptScanState {
  images: ReceiptImage[];
  scanning: boolean;
  current: number; // the picture being scanned, -1 when none
  progress: OcrProgress;
  result: ParsedReceipt | null;
  pick: () => Promise<void>;
  remove: (position: number) => void;
  scan: () => Promise<void>;
  // After the review has written the rows: the pictures and the result go.
  clear: () => void;
}

export const RECEIPT_EXTENSIONS = ['jpg', 'jpeg', 'png', 'webp', 'bmp'];
const POLL_MS = 100;
const DONE: OcrProgress = { stage: 'done', percent: 100 };

// The blob's type, for the thumbnail only: the core reads the picture by its bytes.
function imageType(path: string): string {
  const extension = path.slice(path.lastIndexOf('.') + 1).toLowerCase();
  if (extension === 'png' || extension === 'webp' || extension === 'bmp') {
    return `image/${extension}`;
  }
  return 'image/jpeg';
}

async function loadImage(path: string): Promise<ReceiptImage | null> {
  try {
    const bytes = await readFile(path);
    const blob = new Blob([bytes as BlobPart], { type: imageType(path) });
    return { path, url: URL.createObjectURL(blob) };
  } catch {
    // A picked file that cannot be read is left out of the selection, without a message.
    return null;
  }
}

export function useReceiptScan(): ReceiptScanState {
  const [images, setImagesState] = useState<ReceiptImage[]>([]);
  // The scan reads the list afresh at every step, so pictures added meanwhile join it.
  const imagesNow = useRef<ReceiptImage[]>([]);
  const [scanning, setScanning] = useState(false);
  const running = useRef(false); // read by a scan button of an older render too
  const [current, setCurrent] = useState(-1);
  const [progress, setProgress] = useState<OcrProgress>(DONE);
  const [result, setResult] = useState<ParsedReceipt | null>(null);

  function setImages(next: ReceiptImage[]) {
    imagesNow.current = next;
    setImagesState(next);
  }

  useEffect(() => () => imagesNow.current.forEach((image) => URL.revokeObjectURL(image.url)), []);

  async function pick() {
    let paths: string[] | null;
    try {
      paths = await openDialog({
        multiple: true,
        filters: [{ name: 'Images', extensions: RECEIPT_EXTENSIONS }],
      });
    } catch (refusal) {
      showToast(refusalText(refusal), 'error');
      return;
    }
    if (paths === null) return;
    const added: ReceiptImage[] = [];
    for (const path of paths) {
      const image = await loadImage(path);
      if (image) added.push(image);
    }
    setImages([...imagesNow.current, ...added]);
    setResult(null);
  }

  function remove(position: number) {
    const gone = imagesNow.current[position];
    if (gone) URL.revokeObjectURL(gone.url);
    const left = imagesNow.current.filter((_, at) => at !== position);
    setImages(left);
    if (left.length === 0) setResult(null);
  }

  // One picture: the core scans it while its progress is asked for ten times a second; the
  // bar counts the pictures done so far, so only successes move its base.
  async function scanOne(path: string, successes: number): Promise<ParsedReceipt> {
    let step = true;
    let asked = 0;
    let shown = 0;
    const poll = setInterval(() => {
      const question = ++asked;
      receiptScanProgress().then(
        (answer) => {
          // An answer older than the one shown is dropped (answers slower than the polling
          // still show), and none counts after the picture's scan has ended.
          if (!step || question < shown || answer.stage === 'done') return;
          shown = question;
          const share = (successes + answer.percent / 100) / imagesNow.current.length;
          setProgress({ stage: answer.stage, percent: Math.round(share * 100) });
        },
        () => undefined, // the scan's own answer reports what went wrong
      );
    }, POLL_MS);
    try {
      return await scanReceipt(path);
    } finally {
      step = false;
      clearInterval(poll);
    }
  }

  async function scan() {
    if (imagesNow.current.length === 0 || running.current) return;
    running.current = true;
    setScanning(true);
    const receipts: ParsedReceipt[] = [];
    for (let at = 0; at < imagesNow.current.length; at++) {
      setCurrent(at);
      setProgress({ stage: 'loading', percent: 0 });
      try {
        receipts.push(await scanOne(imagesNow.current[at].path, receipts.length));
      } catch (refusal) {
        showToast(`Scan failed for image ${at + 1}: ${refusalText(refusal)}`, 'error');
      }
    }
    if (receipts.length > 0) {
      try {
        setResult(await combineReceipts(receipts));
      } catch (refusal) {
        showToast(refusalText(refusal), 'error');
      }
    }
    setProgress(DONE);
    setCurrent(-1);
    running.current = false;
    setScanning(false);
  }

  function clear() {
    imagesNow.current.forEach((image) => URL.revokeObjectURL(image.url));
    setImages([]);
    setResult(null);
  }

  return { images, scanning, current, progress, result, pick, remove, scan, clear };
}
