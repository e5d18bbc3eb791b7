#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels of a PNG or JPEG file as 8-bit RGBA rows, top row first. The format is told by
// the bytes, not the extension, so "bg.PNG" reads like "bg.png". Plain value; main thread only.
class Image {
public:
    // Reads (through the file search paths) and decodes the file; false (logged) when it is
    // missing or not an image.
    bool initWithFile(const std::string& path);
    // Decodes bytes in memory; `source` names them in the log.
    bool initWithBytes(const unsigned char* bytes, std::size_t length, const std::string& source);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    const std::vector<std::uint8_t>& getPixels() const { return m_pixels; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace engine
