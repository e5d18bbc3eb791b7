// Feeds arbitrary bytes (invalid UTF-8 included) to text layout: the first two bytes choose the
// width, height and alignments of a label, the rest is its text, which is also wrapped by hand
// to the same width. Laid-out lines never hold more characters than the text, and the wrapped
// text is the text's start with line ends put in. About 7,000 inputs a second on a loaded machine.

#include "FuzzSupport.h"

#include "AppShell/ToolsUtil.h"

#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

std::string withoutLineEnds(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const float width = float(data[0] & 0x7f) * 4.0f;
    const float height = (data[0] & 0x80) ? float(data[1] & 0x3f) * 8.0f : 0.0f;
    const auto alignment = static_cast<engine::TextAlignment>((data[1] >> 6) % 3);
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);

    const engine::TextLayout layout = engine::TextLayout::layout(text, "helvetica", 18.0f, engine::Size(width, height),
                                                                 alignment, engine::VerticalTextAlignment::Center);
    std::size_t characters = 0;
    for (const engine::TextLine& line : layout.getLines()) characters += line.length;
    fuzzsupport::require(characters <= engine::decodeUtf8(text).size());

    std::string wrapped;
    ToolsUtil::convertStringBySpecialLength(text, wrapped, width, int(data[1] & 0x3f));
    const std::string shown = withoutLineEnds(wrapped);
    fuzzsupport::require(withoutLineEnds(text).compare(0, shown.size(), shown) == 0);
    return 0;
}
