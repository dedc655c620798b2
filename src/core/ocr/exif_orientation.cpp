#include "core/ocr/exif_orientation.h"

#include <cstdint>

namespace quor {
namespace {

// The TIFF structure inside an EXIF segment.
class ExifReader {
 public:
  explicit ExifReader(std::string_view tiff) : tiff_(tiff) {}

  int orientation() const {
    if (tiff_.size() < 8) return 1;
    const std::string_view order = tiff_.substr(0, 2);
    if (order != "II" && order != "MM") return 1;
    if (number(2, 2) != 42) return 1;
    const std::uint32_t directory = number(4, 4);
    if (directory > tiff_.size() || tiff_.size() - directory < 2) return 1;
    const std::uint32_t entries = number(directory, 2);
    for (std::uint32_t i = 0; i < entries; ++i) {
      const std::size_t entry = directory + 2 + std::size_t(i) * 12;
      if (entry + 12 > tiff_.size()) return 1;
      if (number(entry, 2) != kOrientationTag) continue;
      // A SHORT, one of it, held in the entry itself.
      if (number(entry + 2, 2) != 3 || number(entry + 4, 4) != 1) return 1;
      const std::uint32_t value = number(entry + 8, 2);
      return value >= 1 && value <= 8 ? int(value) : 1;
    }
    return 1;
  }

 private:
  static constexpr std::uint32_t kOrientationTag = 0x0112;

  // The unsigned number of `size` bytes at `at`, in the directory's byte order; the caller has
  // checked the bounds.
  std::uint32_t number(std::size_t at, std::size_t size) const {
    const bool little = tiff_[0] == 'I';
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
      const auto byte = std::uint8_t(tiff_[at + (little ? size - 1 - i : i)]);
      value = value << 8 | byte;
    }
    return value;
  }

  std::string_view tiff_;
};

}  // namespace

int jpeg_orientation(std::string_view bytes) {
  constexpr std::string_view kExifHeader("Exif\0\0", 6);
  if (bytes.substr(0, 2) != "\xFF\xD8") return 1;
  for (std::size_t at = 2; at + 4 <= bytes.size();) {
    if (std::uint8_t(bytes[at]) != 0xFF) return 1;
    const auto marker = std::uint8_t(bytes[at + 1]);
    if (marker == 0xFF) {  // fill bytes before a marker
      ++at;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) return 1;  // the image data: no EXIF before it
    const std::size_t length =
        std::size_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]);
    if (length < 2 || at + 2 + length > bytes.size()) return 1;
    const std::string_view segment = bytes.substr(at + 4, length - 2);
    if (marker == 0xE1 && segment.substr(0, kExifHeader.size()) == kExifHeader)
      return ExifReader(segment.substr(kExifHeader.size())).orientation();
    at += 2 + length;
  }
  return 1;
}

}  // namespace quor
