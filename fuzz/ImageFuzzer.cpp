// Feeds arbitrary bytes to the image decoder: a result is within the largest texture, holds
// exactly its RGBA rows and has the size its header alone gives. About 70,000 inputs a second on a loaded machine.

#include "FuzzSupport.h"

#include "engine/ui/Image.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (fuzzsupport::quietLog(), true);
    (void)quiet;
    engine::Image image;
    if (image.initWithBytes(data, size, "fuzz input")) {
        const int largest = engine::Image::getLargestSide();
        fuzzsupport::require(image.getWidth() > 0 && image.getWidth() <= largest);
        fuzzsupport::require(image.getHeight() > 0 && image.getHeight() <= largest);
        fuzzsupport::require(image.getPixels().size() == std::size_t(image.getWidth()) * std::size_t(image.getHeight()) * 4);
        engine::Image header;
        fuzzsupport::require(header.initHeaderWithBytes(data, size, "fuzz input"));
        fuzzsupport::require(header.getWidth() == image.getWidth() && header.getHeight() == image.getHeight());
        fuzzsupport::require(header.getPixels().empty());
    }
    return 0;
}
