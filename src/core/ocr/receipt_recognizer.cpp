#include "core/ocr/receipt_recognizer.h"

#include "core/ocr/ocr_texts.h"

#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>

#include <stdexcept>

namespace quor {
namespace {

// The engine's progress monitor calls this as its percent grows; `cancel_this` carries the
// report. A C callback boundary: nothing may be thrown through the engine.
bool report_progress(tesseract::ETEXT_DESC* monitor, int, int, int, int) {
  const auto* report = static_cast<const ReceiptRecognizer::Report*>(monitor->cancel_this);
  try {
    (*report)({OcrStage::recognizing, monitor->progress});
  } catch (...) {  // a report is a view update: losing one must not end the recognition
  }
  return true;
}

struct TextRelease {
  void operator()(char* text) const { delete[] text; }
};

}  // namespace

const char* ocr_stage_name(OcrStage stage) {
  switch (stage) {
    case OcrStage::loading:
      return "loading";
    case OcrStage::recognizing:
      return "recognizing";
    case OcrStage::parsing:
      return "parsing";
    case OcrStage::done:
      return "done";
  }
  return "done";
}

ReceiptRecognizer::ReceiptRecognizer() = default;
ReceiptRecognizer::~ReceiptRecognizer() = default;

void ReceiptRecognizer::load() {
  // The engine asks OpenMP for up to 10 threads in its network layers, and they spin while
  // they wait for each other: a phone photograph took 1.0-1.4 s of processor time for 0.3 s on
  // the clock, and 1.2-3.4 s on the clock while other programs kept the machine busy. One
  // thread reads it in the same 0.3 s with a third of the processor time. Only the engine uses
  // OpenMP in this process, so making every parallel region inactive touches nothing else.
  omp_set_max_active_levels(0);
  auto engine = std::make_unique<tesseract::TessBaseAPI>();
  // The engine's own notes ("Estimating resolution as ...") would go to the terminal.
  engine->SetVariable("debug_file", "/dev/null");
  if (engine->Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) != 0)
    throw std::runtime_error(std::string(ocr_texts::kEngineMissing));
  engine->SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
  engine_ = std::move(engine);
}

RecognisedText ReceiptRecognizer::recognize(Pix* image, const Report& report) {
  std::lock_guard lock(mutex_);
  if (!engine_) load();
  report({OcrStage::loading, 50});
  engine_->SetImage(image);
  tesseract::ETEXT_DESC monitor;
  monitor.progress_callback2 = &report_progress;
  monitor.cancel_this = const_cast<Report*>(&report);
  const int failed = engine_->Recognize(&monitor);
  std::unique_ptr<char[], TextRelease> text(failed == 0 ? engine_->GetUTF8Text() : nullptr);
  RecognisedText out{text ? std::string(text.get()) : std::string(),
                     double(engine_->MeanTextConf())};
  engine_->Clear();
  if (failed != 0 || !text) throw std::runtime_error(std::string(ocr_texts::kRecognitionFailed));
  return out;
}

}  // namespace quor
