/*
 * Turns a run-length encoded BMP held in memory into a 32-bit Leptonica image. The two predicates
 * look only at header fields, so a caller can choose this decoder before any pixel is touched.
 * Decoding checks size, palette and offsets first, then fills the image with one colour and lets
 * decode_runs walk the encoded bytes while RunWriter keeps the cursor and clips. Damage in the
 * header throws; runs that stop short just end the decoding and keep the pixels written so far.
 */
#include "core/ocr/rle_bitmap.h"

#include "core/ocr/ocr_texts.h"

#include <leptonica/allheaders.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace quor {
namespace {

// The info header starts right after these bytes, so the palette lies at this size plus info_size.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;

[[noreturn]] void refuse(std::string_view text) {
  throw std::runtime_error(std::string(text));
}

// Little-endian numbers of the header; 0 past the end, which the checks below refuse.
std::uint32_t read_le(std::string_view bytes, std::size_t at, std::size_t size) {
  if (at + size > bytes.size()) return 0;
  std::uint32_t value = 0;
  // Goes from the last byte to the first, since the last is the most significant: 36 00 00 00
  // gives 0x36, or 54.
  for (std::size_t i = size; i-- > 0;) value = value << 8 | std::uint8_t(bytes[at + i]);
  return value;
}

struct Header {
  std::uint32_t data_offset = 0;
  std::uint32_t info_size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t bits = 0;
  std::uint32_t compression = 0;
  std::uint32_t colours = 0;
};

Header read_header(std::string_view bytes) {
  Header h;
  h.data_offset = read_le(bytes, 10, 4);
  h.info_size = read_le(bytes, 14, 4);
  h.width = std::int32_t(read_le(bytes, 18, 4));
  // Signed, so that FE FF FF FF reads as -2 and is refused as a height instead of passing for a
  // huge one.
  h.height = std::int32_t(read_le(bytes, 22, 4));
  h.bits = read_le(bytes, 28, 2);
  h.compression = read_le(bytes, 30, 4);
  h.colours = read_le(bytes, 46, 4);
  return h;
}

// Writes the runs into the image; `x` and `y` count from the top-left as Leptonica does.
class RunWriter {
 public:
  // Starts on the last row because the first encoded row is the bottom one. Neither the image nor
  // the palette is owned; both must outlive the writer.
  RunWriter(Pix* pix, const std::vector<l_uint32>& palette)
      : pix_(pix), palette_(palette), width_(pixGetWidth(pix)), y_(pixGetHeight(pix) - 1) {}

  // The cursor advances even when the pixel is dropped, so a run of 9 in a row of 4 loses its last
  // five and does not wrap. An index beyond the palette takes the first colour.
  void put(unsigned index) {
    if (x_ < width_ && y_ >= 0 && y_ < pixGetHeight(pix_)) {
      const l_uint32 colour = index < palette_.size() ? palette_[index] : palette_[0];
      pixGetData(pix_)[y_ * pixGetWpl(pix_) + x_] = colour;
    }
    ++x_;
  }
  void end_line() {
    x_ = 0;
    --y_;
  }
  // The encoding counts dy upwards and y_ counts downwards, hence the subtraction.
  void move(int dx, int dy) {
    x_ += dx;
    y_ -= dy;
  }
  bool done() const { return y_ < 0; }

 private:
  Pix* pix_;
  const std::vector<l_uint32>& palette_;
  int width_;
  int x_ = 0;
  int y_;
};

void decode_runs(std::string_view data, bool four_bits, RunWriter& out) {
  auto byte = [&](std::size_t at) { return unsigned(std::uint8_t(data[at])); };
  // Both bytes of a pair must be there, so a lone last byte is ignored and a missing end marker
  // does no harm.
  for (std::size_t at = 0; at + 1 < data.size() && !out.done();) {
    const unsigned count = byte(at), value = byte(at + 1);
    at += 2;
    if (count > 0) {  // a run of one index, or of two alternating ones
      for (unsigned i = 0; i < count; ++i)
        out.put(four_bits ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
    } else if (value == 0) {
      out.end_line();
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      if (at + 1 >= data.size()) return;
      out.move(int(byte(at)), int(byte(at + 1)));
      at += 2;
    } else {  // `value` indexes written out, padded to a whole number of 16-bit words
      // Two 4-bit indexes share a byte, rounded up: 5 indexes take 3 bytes, and the padding below
      // then skips 4.
      const std::size_t length = four_bits ? (value + 1) / 2 : value;
      if (at + length > data.size()) return;
      for (unsigned i = 0; i < value; ++i) {
        const unsigned packed = byte(at + (four_bits ? i / 2 : i));
        out.put(four_bits ? (i % 2 == 0 ? packed >> 4 : packed & 0x0F) : packed);
      }
      at += length + length % 2;
    }
  }
}

}  // namespace

bool is_rle_bitmap(std::string_view bytes) {
  if (bytes.substr(0, 2) != "BM") return false;
  const Header h = read_header(bytes);
  // The 40-byte info header is the smallest with a compression field. A file too short to hold the
  // size reads as 0 and fails here too.
  return h.info_size >= 40 &&
         ((h.compression == kRle8 && h.bits == 8) || (h.compression == kRle4 && h.bits == 4));
}

bool is_compressed_bitmap(std::string_view bytes) {
  return bytes.substr(0, 2) == "BM" && read_header(bytes).info_size >= 40 &&
         read_header(bytes).compression != 0;
}

PixPtr decode_rle_bitmap(std::string_view bytes, double max_pixels) {
  const Header h = read_header(bytes);
  // Run-length encoded pictures are stored bottom-up only: a negative height is damage.
  if (h.width <= 0 || h.height <= 0) refuse(ocr_texts::kNotAnImage);
  // Multiplied as double, so large sides cannot overflow, and tested before the image is
  // allocated.
  if (double(h.width) * h.height > max_pixels) refuse(ocr_texts::kImageTooLarge);
  // A colour count of 0 means the full palette: 256 entries at 8 bits, 16 at 4.
  const std::uint32_t entries = h.colours == 0 ? 1u << h.bits : h.colours;
  const std::size_t palette_at = kFileHeaderSize + h.info_size;
  // With a 40-byte info header and 2 colours the palette starts at 54 and ends at 62. There is at
  // least one entry, so palette[0] exists below.
  if (entries > (1u << h.bits) || palette_at + std::size_t(entries) * 4 > bytes.size() ||
      h.data_offset < palette_at || h.data_offset >= bytes.size())
    refuse(ocr_texts::kNotAnImage);
  std::vector<l_uint32> palette;
  for (std::uint32_t i = 0; i < entries; ++i) {
    const std::size_t at = palette_at + std::size_t(i) * 4;  // blue, green, red, unused
    l_uint32 colour = 0;
    composeRGBPixel(std::uint8_t(bytes[at + 2]), std::uint8_t(bytes[at + 1]),
                    std::uint8_t(bytes[at]), &colour);
    palette.push_back(colour);
  }
  PixPtr pix(pixCreate(h.width, h.height, 32));
  if (!pix) refuse(ocr_texts::kNotAnImage);
  pixSetAllArbitrary(pix.get(), palette[0]);
  RunWriter out(pix.get(), palette);
  decode_runs(bytes.substr(h.data_offset), h.compression == kRle4, out);
  return pix;
}

}  // namespace quor
