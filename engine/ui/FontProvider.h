#pragma once

#include <string>

namespace engine {

// Where labels get their metrics. The default provider is deterministic, so wrap points and
// content sizes are stable in tests; a platform may install one that measures real glyphs.
// Main thread only (replaced only between frames).
class FontProvider {
public:
    virtual ~FontProvider() = default;

    // The provider in use: the default one unless another was installed.
    static FontProvider& current();
    // Installs `provider` (borrowed; null restores the default) and returns the previous one.
    static FontProvider* setCurrent(FontProvider* provider);

    // Horizontal advance of one code point. Font names match case-insensitively; a name the
    // provider does not know (misspelt, empty) measures with its default font.
    virtual float advance(const std::string& fontName, float fontSize, char32_t codepoint) const = 0;
    // Distance between the baselines of two lines.
    virtual float lineHeight(const std::string& fontName, float fontSize) const = 0;
};

} // namespace engine
