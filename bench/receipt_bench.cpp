// The receipt scan: one picture decoded, prepared, recognised and parsed, as the scanner card's
// `plugin:import|scan_receipt` does it. Goal: at most 300 ms a picture with the engine loaded.
//
// BM_FirstReceipt times a fresh scanner's first picture, the model's load included (one
// iteration, as the program pays it once); BM_Receipt/<picture> a loaded scanner's picture:
// the clean scan (609 x 715), the tinted photograph (609 x 715, JPEG), the turned, grainy
// phone photograph (1571 x 1830, reduced to 1373 x 1600), the clean slip stored on its side
// with the EXIF tag that turns it upright (715 x 609, JPEG), a slip under a lamp (609 x 639,
// JPEG) and a phone photograph tilted, soft, grainy and stored on its side at JPEG quality 60
// (1299 x 1394).
#include "core/receipts/receipt_scan.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

namespace quor::bench {
namespace {

const CivilDate kToday{2026, 5, 10};

std::string picture(const char* name) {
  return read_receipt_image_file(std::filesystem::path(QUOR_RECEIPT_IMAGES) / name);
}

constexpr std::array<const char*, 6> kPictures = {
    "checkers_clean.png",    "checkers_tinted.jpg", "checkers_photo.jpg",
    "checkers_turned_6.jpg", "pnp_lamp.jpg",        "woolworths_phone.jpg"};

void BM_FirstReceipt(benchmark::State& state) {
  const std::string bytes = picture(kPictures[0]);
  for (auto _ : state) {
    ReceiptScanner scanner;
    benchmark::DoNotOptimize(scanner.scan(bytes, kToday));
  }
}
BENCHMARK(BM_FirstReceipt)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Receipt(benchmark::State& state) {
  const char* name = kPictures[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(name);
  const std::string bytes = picture(name);
  static ReceiptScanner scanner;
  scanner.scan(bytes, kToday);  // the engine loaded before timing
  for (auto _ : state) benchmark::DoNotOptimize(scanner.scan(bytes, kToday));
}
BENCHMARK(BM_Receipt)->DenseRange(0, int(kPictures.size()) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quor::bench

BENCHMARK_MAIN();
