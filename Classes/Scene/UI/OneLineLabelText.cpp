#include "Scene/UI/OneLineLabelText.h"

#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"

#include <vector>

std::u32string OneLineLabelText::oneLine(const std::string& text)
{
    std::u32string characters = engine::decodeUtf8(text);
    for (char32_t& character : characters) {
        const bool control = character < 0x20 || (character >= 0x7f && character < 0xa0) || character == 0x2028 ||
                             character == 0x2029;
        if (control) character = U' ';
    }
    return characters;
}

std::string OneLineLabelText::set(engine::Label* label, const std::string& text, float width)
{
    if (!label) return std::string();
    const std::u32string characters = oneLine(text);
    std::string shown = engine::encodeUtf8(characters);
    label->setString(shown.c_str());
    if (label->getContentSize().width <= width) return shown;
    // The text is cut only where a whole character ends, so an emoji keeps its skin tone or joiner.
    const std::vector<std::size_t> ends = engine::characterEnds(characters);
    const auto startUpTo = [&](std::size_t count) { return characters.substr(0, count == 0 ? 0 : ends[count - 1]); };
    // The most whole characters that fit with the ellipsis, found by halving.
    std::size_t fits = 0;
    std::size_t tooLong = ends.size();
    while (tooLong - fits > 1) {
        const std::size_t middle = (fits + tooLong) / 2;
        label->setString((engine::encodeUtf8(startUpTo(middle)) + kEllipsis).c_str());
        if (label->getContentSize().width <= width) fits = middle;
        else tooLong = middle;
    }
    shown = engine::encodeUtf8(startUpTo(fits)) + kEllipsis;
    label->setString(shown.c_str());
    return shown;
}
