#pragma once

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class FontProvider;
class Label;

// The glyph quads of the labels a renderer draws, in each label's space, so that a label whose
// text, font, size, shown part and glyph atlas are as they were is not laid out into glyphs and
// looked up in the atlas again every frame. Each line's quads are made the first time the line
// is drawn; a label not drawn for a while is forgotten. Main thread only.
class LabelGlyphQuads {
public:
    // One glyph: where it goes in the label's space and where it lies in which of the atlas's textures.
    struct Glyph {
        Rect target;
        Rect uv;
        GLuint texture = 0;
    };
    struct Line {
        bool made = false;
        std::vector<Glyph> glyphs;
    };
    // What a label's quads were made from, besides its layout and font.
    struct Source {
        std::uint64_t atlasGeneration = 0;
        const FontProvider* metrics = nullptr;
        float fontSize = 0.0f;
        float pixelSize = 0.0f;
        Rect window;
        bool operator==(const Source& other) const
        {
            return atlasGeneration == other.atlasGeneration && metrics == other.metrics
                   && fontSize == other.fontSize && pixelSize == other.pixelSize && window == other.window;
        }
    };

    // The label's lines, one per line of its layout: those of the last frame when made from the
    // same source, layout and font, else none made yet.
    std::vector<Line>& linesOf(const Label& label, const Source& source);
    // The end of a frame: now and then the labels not drawn since the last time are forgotten.
    void endFrame();

private:
    static constexpr unsigned kFramesBetweenSweeps = 64;

    struct Entry {
        Source source;
        std::string fontName;
        float lineHeight = 0.0f;
        std::vector<TextLine> layoutLines;
        std::u32string text;
        std::vector<Line> lines;
        bool drawn = false;
    };

    // Whether the entry was made from the label's layout and font as they are.
    static bool madeFrom(const Entry& entry, const Label& label);
    static void keep(Entry& entry, const Label& label);

    // Keyed by address: a label made anew at a freed one is told apart by its layout.
    std::unordered_map<const Label*, Entry> m_entries;
    unsigned m_framesSinceSweep = 0;
};

} // namespace engine
