#pragma once

#include <string_view>

namespace quor::ocr_texts {

// The refusals of the receipt recognition, as the user reads them after "Scan failed for image
// <k>: ".

inline constexpr std::string_view kNotAnImage =
    "This file is not a picture QUOR can read. Use a JPG, PNG, WebP or BMP image.";
inline constexpr std::string_view kCompressedBitmap =
    "This BMP picture is compressed in a way QUOR does not read. Save it as PNG or JPG, or as "
    "an uncompressed BMP.";
inline constexpr std::string_view kImageTooLarge =
    "This picture is too large to scan (more than 50 megapixels). Use a smaller photograph.";
inline constexpr std::string_view kEngineMissing =
    "The text-recognition engine could not start: its English model (the tesseract-ocr-eng "
    "package) is missing.";
inline constexpr std::string_view kRecognitionFailed =
    "The text-recognition engine could not read this picture.";

}  // namespace quor::ocr_texts
