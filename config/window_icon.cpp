/*
 * Draws the window icon by calculation, with no image file. For each pixel centre, the distance to
 * three line segments becomes a coverage between 0 and 1, which blends that stroke's colour over
 * the background. The rounded square is applied last and only sets the alpha. The result depends
 * on constants alone, so repeated calls give the same bytes.
 */
#include "config/application_record.h"

#include <algorithm>
#include <cmath>

namespace quor::config {
namespace {

// Channels run from 0 to 255 but stay fractional, so rounding happens once, when the bytes are
// written.
struct Colour {
  float r, g, b;
};

constexpr Colour kBackground{0x0e, 0x13, 0x1a};
constexpr Colour kCyan{0x20, 0xe6, 0xff};
constexpr Colour kPink{0xff, 0x5d, 0x7b};
constexpr Colour kWhite{0xff, 0xff, 0xff};

float distance_to_segment(float px, float py, float ax, float ay, float bx, float by) {
  float dx = bx - ax, dy = by - ay;
  // t is the nearest point's place along the segment; clamping it measures from an end point
  // beyond either end, which rounds the stroke's ends. The two ends must differ, or this divides
  // by zero.
  float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Coverage of a stroke of the given half-width at a pixel centre, with one pixel of soft edge.
float coverage(float distance, float half_width) {
  // With half-width 1.8, coverage is full up to distance 1.3, 0.5 at 1.8 and zero from 2.3.
  return std::clamp(half_width + 0.5f - distance, 0.0f, 1.0f);
}

// Coverage of the rounded square (corner radius 6) at a pixel centre.
float square_coverage(float x, float y) {
  constexpr float kRadius = 6.0f, kSize = static_cast<float>(kIconSize);
  // Points in the inner square from 6 to 26 clamp to themselves and are fully covered. The corner
  // pixel (0.5, 0.5) lies about 7.8 from (6, 6), beyond 6.5, and gets 0.
  float cx = std::clamp(x, kRadius, kSize - kRadius);
  float cy = std::clamp(y, kRadius, kSize - kRadius);
  return std::clamp(kRadius + 0.5f - std::hypot(x - cx, y - cy), 0.0f, 1.0f);
}

Colour blend(Colour under, Colour over, float amount) {
  return {under.r + (over.r - under.r) * amount, under.g + (over.g - under.g) * amount,
          under.b + (over.b - under.b) * amount};
}

}  // namespace

WindowIcon draw_window_icon() {
  WindowIcon pixels{};
  for (int row = 0; row < kIconSize; ++row) {
    for (int column = 0; column < kIconSize; ++column) {
      float x = static_cast<float>(column) + 0.5f, y = static_cast<float>(row) + 0.5f;
      Colour colour = kBackground;
      colour = blend(colour, kCyan, coverage(distance_to_segment(x, y, 8, 21, 16, 9), 1.8f));
      // Drawn after cyan, so pink lies on top where the strokes meet at (16, 9).
      colour = blend(colour, kPink, coverage(distance_to_segment(x, y, 16, 9, 24, 21), 1.8f));
      colour =
          blend(colour, kWhite, coverage(distance_to_segment(x, y, 13.5f, 24, 18.5f, 24), 1.2f));
      std::size_t at = static_cast<std::size_t>(row * kIconSize + column) * 4;
      pixels[at] = static_cast<std::uint8_t>(std::lround(colour.r));
      pixels[at + 1] = static_cast<std::uint8_t>(std::lround(colour.g));
      pixels[at + 2] = static_cast<std::uint8_t>(std::lround(colour.b));
      // The colour bytes are not multiplied by this alpha.
      pixels[at + 3] = static_cast<std::uint8_t>(std::lround(255.0f * square_coverage(x, y)));
    }
  }
  return pixels;
}

}  // namespace quor::config
