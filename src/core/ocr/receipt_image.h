#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct Pix;

namespace quor {

// A Leptonica image with its one owner.
struct PixRelease {
  void operator()(Pix* pix) const;
};
using PixPtr = std::unique_ptr<Pix, PixRelease>;

// The longer side of an image handed to the engine: a phone photograph is reduced to it, a
// smaller image keeps its size.
inline constexpr int kReceiptImageLongSide = 1600;

// Decodes a receipt image (jpg, png, webp or bmp, a run-length encoded bmp too, told by its
// bytes, not its name) and prepares
// it for recognition, in this order:
// - grey = round(0.299 R + 0.587 G + 0.114 B), a transparent part read as white paper;
// - scaled by min(1, 1600 / the longer side), each side rounded to whole pixels; never enlarged;
// - its background evened out (a picture of at least 50 x 75 pixels): the paper made white
//   wherever the light fell on it, the ink kept darker than its surroundings;
// - the grey range stretched linearly to 0..255: round((grey - lowest) / (highest - lowest) *
//   255); a flat image (one grey level) stays as it is rather than turning black;
// - turned and mirrored as a JPEG's EXIF Orientation tag (2 to 8) says, so that a phone's
//   portrait photograph, stored on its side, is read upright as it is shown.
// Returns an 8-bit grey image. Throws std::runtime_error with the user's text when the bytes are
// no image of those kinds, or one too large to prepare.
PixPtr prepare_receipt_image(std::string_view bytes);

// The decoded image as it is, as stored (its orientation tag not applied), for comparing a raw
// recognition with a prepared one; the same refusals as prepare_receipt_image.
PixPtr decode_receipt_image(std::string_view bytes);

}  // namespace quor
