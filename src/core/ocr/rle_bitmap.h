#pragma once

#include "core/ocr/receipt_image.h"

#include <string_view>

namespace quor {

// Whether the bytes are a BMP whose pixels are run-length encoded (8 bits a pixel, RLE8, or 4,
// RLE4): what many tools write for pictures of 256 colours or fewer, and what Leptonica does not
// read.
bool is_rle_bitmap(std::string_view bytes);

// Whether the bytes are a BMP whose header names any compression at all.
bool is_compressed_bitmap(std::string_view bytes);

// Decodes such a BMP into a 32-bit colour image, its rows bottom-up as the format stores them.
// Pixels the encoding skips keep the palette's first colour. Throws std::runtime_error with
// ocr_texts::kNotAnImage when the header or palette is damaged, and kImageTooLarge above
// `max_pixels`; runs that would leave the picture are cut at its edge.
PixPtr decode_rle_bitmap(std::string_view bytes, double max_pixels);

}  // namespace quor
