#pragma once

#include <string>

namespace testsupport {

// Writes small real image files for texture and sprite tests: opaque pixels of one colour.
class ImageFiles {
public:
    // False when the file could not be written.
    static bool writePng(const std::string& path, int width, int height);
    static bool writeJpeg(const std::string& path, int width, int height);
};

} // namespace testsupport
