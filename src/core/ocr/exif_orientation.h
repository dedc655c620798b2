#pragma once

#include <string_view>

namespace quor {

// The EXIF Orientation tag of a JPEG: how a phone that stored its picture turned wants it
// shown, 1 (as stored) to 8 (2, 4, 5 and 7 mirrored). The segments are walked up to the image
// data; only the first image directory of the APP1 "Exif" segment is read, where cameras write
// the tag. 1 when the bytes are no JPEG or carry no tag, or a damaged one.
int jpeg_orientation(std::string_view bytes);

}  // namespace quor
