// Feeds arbitrary bytes to our image wrapper: the signature, header and size checks and the
// largest-texture limit, which the first byte sets (1 to 256 pixels a side), so images too wide or
// too tall are refused as often as they are taken. The decoders are the system's PNG and JPEG
// libraries, built without coverage instrumentation: their edges do not count, and the coverage
// shown is our wrapper's alone (about a hundred edges). A decoded result is within the limit, holds
// exactly its RGBA rows and has the size its header alone gives; a header refused is never
// decoded. About 70,000 inputs a second on a loaded machine.

#include "FuzzSupport.h"

#include "engine/ui/Image.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (fuzzsupport::quietLog(), true);
    (void)quiet;
    if (size == 0) return 0;
    const int largest = 1 + data[0];
    engine::Image::setLargestSide(largest);
    const std::uint8_t* bytes = data + 1;
    const std::size_t length = size - 1;
    engine::Image header;
    const bool sized = header.initHeaderWithBytes(bytes, length, "fuzz input");
    fuzzsupport::require(header.getPixels().empty());
    engine::Image image;
    if (image.initWithBytes(bytes, length, "fuzz input")) {
        fuzzsupport::require(sized);
        fuzzsupport::require(image.getWidth() > 0 && image.getWidth() <= largest);
        fuzzsupport::require(image.getHeight() > 0 && image.getHeight() <= largest);
        fuzzsupport::require(image.getPixels().size() == std::size_t(image.getWidth()) * std::size_t(image.getHeight()) * 4);
        fuzzsupport::require(header.getWidth() == image.getWidth() && header.getHeight() == image.getHeight());
        image.premultiplyAlpha();
    }
    return 0;
}
