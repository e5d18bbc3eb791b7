#pragma once

#include <memory>
#include <string>

#include "Canvas.h"

namespace engine {
class FontFace;
}

namespace standins {

// One row of the table: what a picture stands for and how it is drawn.
struct Standin {
    std::string kind;    // button, caption, icon, frame, cloud, backdrop, portrait, card, effect or digit
    std::string word;    // what it says; may be empty
    Rgba tint;           // the kind's own colour unless the table gives one
    bool lit = false;    // the highlighted state of a button or icon ("_GL")
    bool dark = false;   // the dimmed or locked state ("_AN")
};

// Paints stand-ins so that every picture of one kind has the same look: a button a rounded plate
// with its word, a caption a button's plate with its word small along the bottom, an icon a round
// badge with one or two characters, a frame an outlined panel, a cloud a puffy panel with a light
// lining, a backdrop a quiet gradient, a portrait or card a figure in its colour with its name, an
// effect a soft glow and a digit its word in outlined letters.
class StandinPainter {
public:
    explicit StandinPainter(std::unique_ptr<engine::FontFace> face);
    ~StandinPainter();

    // The kind's default colour; false for a kind the painter does not know.
    static bool kindColour(const std::string& kind, Rgba& colour);
    void paint(const Standin& standin, Canvas& canvas);

private:
    static void paintCloud(Canvas& canvas, Rgba colour);
    // The word centred in the box, as large as fits, filled with `colour` over a dark outline.
    void writeWord(Canvas& canvas, const std::string& word, float left, float top, float right, float bottom,
                   Rgba colour);

    std::unique_ptr<engine::FontFace> m_face;
};

} // namespace standins
