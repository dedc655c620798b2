// libFuzzer target: any bytes as a receipt picture, through the parts of the decoding that are
// our own: the EXIF orientation of a JPEG and the run-length encoded BMP.
#include "core/ocr/exif_orientation.h"
#include "core/ocr/rle_bitmap.h"

#include <leptonica/allheaders.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const int orientation = quor::jpeg_orientation(bytes);
  require(orientation >= 1 && orientation <= 8);
  if (!quor::is_rle_bitmap(bytes)) return 0;
  try {
    // A small limit: the header may claim any size, and the fuzzer's memory is bounded.
    quor::PixPtr pix = quor::decode_rle_bitmap(bytes, 4e6);
    require(pix && pixGetDepth(pix.get()) == 32);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
