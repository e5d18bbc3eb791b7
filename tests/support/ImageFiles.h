#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Writes small real image files for texture and sprite tests: opaque pixels of one colour, or
// the pixels given.
class ImageFiles {
public:
    // False when the file could not be written.
    static bool writePng(const std::string& path, int width, int height);
    // Given RGBA pixels, rows top first.
    static bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
    static bool writeJpeg(const std::string& path, int width, int height);
    // A grey progressive JPEG whose coefficients come in `acBands` bands (1..63) of two passes
    // each, after the two passes of the DC ones: 2 * (1 + acBands) scans.
    static bool writeProgressiveJpeg(const std::string& path, int width, int height, int acBands);
};

} // namespace testsupport
