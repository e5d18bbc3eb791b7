#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels of a PNG or JPEG file as 8-bit RGBA rows, top row first, decoded straight into
// the buffer the renderer uploads; or only the size its header gives, nothing decoded. The format
// is told by the signature, not the extension, so "bg.PNG" reads like "bg.png"; any other format
// is refused, and so is an image wider or taller than the largest texture, before anything is
// decoded. Not copied: pixels are large. Main thread only.
class Image {
public:
    static constexpr int kDefaultLargestSide = 4096;

    Image() = default;
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Reads (through the file search paths) and decodes the file; false (logged) when it is
    // missing, not a PNG or JPEG, too large or damaged.
    bool initWithFile(const std::string& path);
    // Decodes bytes in memory; `source` names them in the log.
    bool initWithBytes(const unsigned char* bytes, std::size_t length, const std::string& source);
    // The size only, from the file's header: the same refusals up to the pixels, whose damage
    // only a decode finds. Leaves no pixels.
    bool initHeaderWithFile(const std::string& path);
    bool initHeaderWithBytes(const unsigned char* bytes, std::size_t length, const std::string& source);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    const std::vector<std::uint8_t>& getPixels() const { return m_pixels; }
    // Scales each colour by its pixel's alpha (as the renderer blends), in place; true when every
    // pixel is opaque.
    bool premultiplyAlpha();

    // Pixel bytes decoded by every image since start, and those live images hold now.
    static std::uint64_t getDecodedByteTotal();
    static std::size_t getHeldByteTotal();

    // The largest width and height taken: the renderer sets the largest texture it can hold.
    static void setLargestSide(int pixels);
    static int getLargestSide();

private:
    bool readFile(const std::string& path, bool decode);
    bool read(const unsigned char* bytes, std::size_t length, const std::string& source, bool decode);

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace engine
