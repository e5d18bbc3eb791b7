#pragma once

#include "engine/ui/FontProvider.h"

namespace engine {

class FontFace;

// Label metrics from the face the renderer draws with, so what a label wraps is what it draws.
// Every font name measures with that one face. Installed wherever drawing is on; main thread.
class FreeTypeFontProvider : public FontProvider {
public:
    // Borrows the face, which outlives the provider.
    explicit FreeTypeFontProvider(FontFace& face) : m_face(face) {}

    float advance(const std::string& fontName, float fontSize, char32_t codepoint) const override;
    float lineHeight(const std::string& fontName, float fontSize) const override;

private:
    FontFace& m_face;
};

} // namespace engine
