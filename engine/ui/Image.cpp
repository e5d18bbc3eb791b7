/*
 * Turns PNG or JPEG bytes into tightly packed RGBA pixels, or reads just their size. The file and
 * memory entry points meet in read(), which picks a decoder by signature and changes the image
 * only after that decoder succeeds. Both decoders check the header's size before any pixel memory
 * is allocated, and take a null pixel buffer to mean header only. Shared totals follow the pixel
 * bytes, so code that replaces m_pixels must keep the held total in step.
 */
#include "engine/ui/Image.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>

#include <jpeglib.h>
#include <png.h>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kJpegSignature[] = {0xff, 0xd8, 0xff};
constexpr std::size_t kBytesPerPixel = 4;

// Returned by reference so that the setter and the size check share one value. It is read at each
// decode, so a change does not touch images already loaded.
int& largestSide()
{
    static int side = Image::kDefaultLargestSide;
    return side;
}

std::uint64_t& decodedBytes()
{
    static std::uint64_t total = 0;
    return total;
}

std::size_t& heldBytes()
{
    static std::size_t total = 0;
    return total;
}

template <std::size_t N>
bool startsWith(const unsigned char* bytes, std::size_t length, const unsigned char (&signature)[N])
{
    // The length is tested first, so a buffer shorter than the signature is never read past its
    // end.
    return length >= N && std::memcmp(bytes, signature, N) == 0;
}

// What a decoder found about the image before decoding it: refused when empty or too large.
bool fitsTexture(unsigned long width, unsigned long height, const std::string& source)
{
    // Compared in the wide type, before the decoders narrow the sizes to int. With the default
    // limit 4096 x 1 passes, while 4097 x 1 and 0 x 10 are refused.
    const unsigned long largest = static_cast<unsigned long>(largestSide());
    if (width > 0 && height > 0 && width <= largest && height <= largest) return true;
    log("Image: %s is %lu x %lu, outside 1 x 1 to %d x %d (the largest texture)", source.c_str(), width, height,
        largestSide(), largestSide());
    return false;
}

// The decoded rows go straight into `pixels`; on failure it is left empty. Without `pixels` only
// the header is read.
bool decodePng(const unsigned char* bytes, std::size_t length, const std::string& source, int& width, int& height,
               std::vector<std::uint8_t>* pixels)
{
    png_image image;
    std::memset(&image, 0, sizeof(image));
    // libpng's simplified reader needs a zeroed struct with the version set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes, length)) {
        log("Image: %s is not a readable PNG (%s)", source.c_str(), image.message);
        png_image_free(&image);
        return false;
    }
    if (!fitsTexture(image.width, image.height, source)) {
        png_image_free(&image);
        return false;
    }
    if (pixels) {
        // Asking for RGBA makes libpng convert palette, grey and 16-bit images, so each pixel
        // takes 4 bytes whatever the file holds.
        image.format = PNG_FORMAT_RGBA;
        pixels->resize(PNG_IMAGE_SIZE(image));
        // A row stride of 0 means rows packed without padding, top row first.
        if (!png_image_finish_read(&image, nullptr, pixels->data(), 0, nullptr)) {
            log("Image: %s is a damaged PNG (%s)", source.c_str(), image.message);
            png_image_free(&image);
            pixels->clear();
            return false;
        }
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    // After a header-only read this is what frees the decoder's state.
    png_image_free(&image);
    return true;
}

// The decoder reports a fault by jumping back out of the decode with its message kept.
struct JpegErrors {
    // Must stay the first member: the callbacks receive a pointer to the manager and cast it to
    // the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

// Must not return, because libjpeg expects its error handler to leave the decode. The text is
// formatted before the jump, while the decoder's state is still there to describe the fault.
[[noreturn]] void leaveJpeg(j_common_ptr info)
{
    JpegErrors* errors = reinterpret_cast<JpegErrors*>(info->err);
    errors->manager.format_message(info, errors->message);
    std::longjmp(errors->escape, 1);
}

// A warning means damaged data that would decode to made-up pixels: treated as a fault.
void warnJpeg(j_common_ptr info, int level)
{
    // libjpeg gives warnings a negative level; trace messages have 0 or more and are dropped here.
    if (level < 0) leaveJpeg(info);
}

// A progressive JPEG of many tiny scans decodes for minutes from a few kilobytes; no real
// picture has more than a few dozen.
constexpr int kMostJpegScans = 100;

// Called by libjpeg as it works, so the scan count is checked during the decode: scan 100 passes
// and scan 101 ends it through the same jump as any other fault.
void watchJpegScans(j_common_ptr info)
{
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->is_decompressor && decompress->input_scan_number > kMostJpegScans) {
        std::snprintf(reinterpret_cast<JpegErrors*>(info->err)->message, JMSG_LENGTH_MAX, "more than %d scans",
                      kMostJpegScans);
        std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
    }
}

// No object with a destructor lives in this frame between the jump point and a jump, so the
// jump out of the decoder is safe; `pixels` belongs to the caller. Without `pixels` only the
// header is read.
bool decodeJpeg(const unsigned char* bytes, std::size_t length, const std::string& source, int& width, int& height,
                std::vector<std::uint8_t>* pixels)
{
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveJpeg;
    errors.manager.emit_message = warnJpeg;
    errors.message[0] = '\0';
    // setjmp gives 0 on the first pass and 1 when a callback jumps back, so every libjpeg fault
    // below ends in this branch. It has to come before the first call that can fail.
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        log("Image: %s is not a readable JPEG (%s)", source.c_str(), errors.message);
        if (pixels) pixels->clear();
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = watchJpegScans;
    // Attached after creation, which clears the struct apart from its error manager and client
    // data.
    info.progress = &progress;
    // The bytes are not copied, so they must stay in place until the decode ends.
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(length));
    jpeg_read_header(&info, TRUE);
    if (!fitsTexture(info.image_width, info.image_height, source)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    width = static_cast<int>(info.image_width);
    height = static_cast<int>(info.image_height);
    if (pixels) {
        // libjpeg-turbo's RGBA output sets the fourth byte to 255, so a JPEG comes out opaque.
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        const std::size_t stride = std::size_t(info.output_width) * kBytesPerPixel;
        pixels->resize(stride * info.output_height);
        // Reading a row advances output_scanline, which both ends the loop and places the next
        // row. At a width of 100 the stride is 400 bytes, so row 2 starts at byte 800.
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels->data() + stride * info.output_scanline;
            jpeg_read_scanlines(&info, &row, 1);
        }
        // Reads on to the end marker, so a file cut short after its last row is still refused.
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

Image::~Image()
{
    // Gives back what read() added; an image with only a header gives back 0.
    heldBytes() -= m_pixels.size();
}

bool Image::initWithFile(const std::string& path)
{
    return readFile(path, true);
}

bool Image::initWithBytes(const unsigned char* bytes, std::size_t length, const std::string& source)
{
    return read(bytes, length, source, true);
}

bool Image::initHeaderWithFile(const std::string& path)
{
    return readFile(path, false);
}

bool Image::initHeaderWithBytes(const unsigned char* bytes, std::size_t length, const std::string& source)
{
    return read(bytes, length, source, false);
}

bool Image::readFile(const std::string& path, bool decode)
{
    std::vector<char> bytes;
    if (!FileUtils::instance().getFileData(path, bytes)) return false;
    return read(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), path, decode);
}

bool Image::read(const unsigned char* bytes, std::size_t length, const std::string& source, bool decode)
{
    if (!bytes || length == 0) {
        log("Image: %s is empty", source.c_str());
        return false;
    }
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t>* into = decode ? &pixels : nullptr;
    bool ok = false;
    if (startsWith(bytes, length, kPngSignature)) {
        ok = decodePng(bytes, length, source, width, height, into);
    } else if (startsWith(bytes, length, kJpegSignature)) {
        ok = decodeJpeg(bytes, length, source, width, height, into);
    } else {
        log("Image: %s is neither a PNG nor a JPEG", source.c_str());
    }
    // A failed read leaves the earlier size and pixels as they were.
    if (!ok) return false;
    m_width = width;
    m_height = height;
    decodedBytes() += pixels.size();
    // The new pixels replace the old ones, so the held total changes by the difference: going from
    // 400 to 1600 bytes adds 1200. A header-only read adds 0 and drops any pixels held before.
    heldBytes() += pixels.size();
    heldBytes() -= m_pixels.size();
    m_pixels = std::move(pixels);
    return true;
}

// Call once per decode, since a second call would scale the colours again. The alpha bytes stay
// unchanged, and an image without pixels counts as opaque.
bool Image::premultiplyAlpha()
{
    bool opaque = true;
    for (std::size_t i = 0; i + 3 < m_pixels.size(); i += kBytesPerPixel) {
        const std::uint8_t alpha = m_pixels[i + 3];
        opaque = opaque && alpha == 255;
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            m_pixels[channel] = scaledByte(m_pixels[channel], alpha);
        }
    }
    return opaque;
}

std::uint64_t Image::getDecodedByteTotal()
{
    return decodedBytes();
}

std::size_t Image::getHeldByteTotal()
{
    return heldBytes();
}

void Image::setLargestSide(int pixels)
{
    largestSide() = pixels;
}

int Image::getLargestSide()
{
    return largestSide();
}

} // namespace engine
