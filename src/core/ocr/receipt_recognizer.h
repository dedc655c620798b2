#pragma once

#include "core/ocr/receipt_image.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace tesseract {
class TessBaseAPI;
}

namespace quor {

// Where a recognition stands, as the page's progress bar shows it.
enum class OcrStage { loading, recognizing, parsing, done };

struct OcrProgress {
  OcrStage stage = OcrStage::done;
  int percent = 100;  // whole number, 0 to 100

  bool operator==(const OcrProgress&) const = default;
};

const char* ocr_stage_name(OcrStage stage);

struct RecognisedText {
  std::string text;       // lines separated by LF
  double confidence = 0;  // the engine's mean over the words, 0 to 100
};

// Tesseract 5's LSTM engine with the English model of the tesseract-ocr-eng package, reading a
// page as one uniform block of text (page segmentation mode 6): automatic layout analysis was
// measured to split a receipt's items from their prices, which a uniform block keeps on one
// line. The engine is loaded on the first recognition and kept (loading the model takes about
// 60-120 ms and 17 MB, so start-up pays neither); recognitions run one at a time, a second
// caller waiting for the first.
class ReceiptRecognizer {
 public:
  using Report = std::function<void(OcrProgress)>;

  ReceiptRecognizer();
  ~ReceiptRecognizer();
  ReceiptRecognizer(const ReceiptRecognizer&) = delete;
  ReceiptRecognizer& operator=(const ReceiptRecognizer&) = delete;

  // Recognises `image`, reporting {loading, 50} once the engine is loaded and {recognizing,
  // 0..100} as the engine's progress monitor moves. Throws std::runtime_error with the user's
  // text when the engine cannot load or fails on the image; the engine stays usable.
  RecognisedText recognize(Pix* image, const Report& report);

 private:
  void load();

  std::mutex mutex_;
  std::unique_ptr<tesseract::TessBaseAPI> engine_;
};

}  // namespace quor
