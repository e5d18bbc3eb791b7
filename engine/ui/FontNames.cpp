/*
 * Finds the face for a font name by lower-casing the name and searching a short fixed table.
 */
#include "engine/ui/FontNames.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// Names here must be in lower case: only the requested name is folded, so an entry with a capital
// never matches.
struct KnownFont {
    const char* name;
    FontNames::Face face;
};

// Lower case.
const KnownFont kKnownFonts[] = {
    {"helvetica", FontNames::Face::Latin},   {"helvetica-bold", FontNames::Face::Latin},
    {"arial", FontNames::Face::Latin},       {"courier", FontNames::Face::Latin},
    {"chalkduster", FontNames::Face::Latin},
};

std::string lowerCase(const std::string& text)
{
    std::string lower = text;
    // Taking unsigned char keeps bytes of 0x80 and above from reaching tolower as negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

FontNames::Face FontNames::faceOf(const std::string& fontName)
{
    const std::string name = lowerCase(fontName);
    for (const KnownFont& known : kKnownFonts) {
        if (name == known.name) return known.face;
    }
    // An empty name takes the default face without a log line.
    if (!name.empty()) log("FontNames: no font is named \"%s\"; the default face shows it", fontName.c_str());
    return Face::Default;
}

} // namespace engine
