#pragma once

#include "engine/render/DrawnBoxes.h"

#include <string>
#include <vector>

namespace testsupport {

// Finds what makes a drawn screen hard to read, from what one frame drew where: two labels on top
// of each other, a label running outside the part of the window it is shown in (the window, or
// its scroll view's clip), a picture's painted words over a label (or under it, for a plate
// that layouts lay labels on), a solid picture or colour of the label's own screen drawn over
// part of it, cutting its words, and two pictures of one screen whose painted words meet. A label
// wholly under a later opaque picture or colour (a pop-up's panel over the screen beneath) is not
// read, nor is a moving one (a rolling tip, a pop-up that opens), so neither is checked; nor are
// two labels, or a label and a picture's words, where what was drawn between them hides where they
// meet. The pictures' words, kinds and see-through frames come from the stand-in table.
class LegibilityCheck {
public:
    // A picture by its table name (a file under the package, or "SHEET.plist:FRAME"), the words
    // painted on it, whether its middle lets what lies beneath show, and its kind, which places
    // the words (a portrait's on a band across its feet; a button's all over it).
    struct Picture {
        std::string name;
        std::string words;
        bool seeThrough = false;
        std::string kind;
    };
    explicit LegibilityCheck(std::vector<Picture> pictures);
    // The pictures of the stand-in table (scripts/standins/pictures.tsv).
    static LegibilityCheck fromStandInTable(const std::string& tablePath);

    // One line a fault, naming the label's text and node and what covers it; none for a clean frame.
    std::vector<std::string> faultsOf(const std::vector<engine::DrawnBoxes::Box>& boxes) const;

private:
    // The table's picture a drawn name is, or null.
    const Picture* pictureDrawnAs(const std::string& drawnName) const;
    using Boxes = std::vector<engine::DrawnBoxes::Box>;
    // Whether a box drawn after a label hides all of it.
    bool hides(const engine::DrawnBoxes::Box& later, const engine::Rect& label) const;
    // Whether a box drawn over part of a label belongs to a pop-up over the label's screen rather than
    // to that screen: it lies under another layer of the scene (a tip, a message box), a dimming over
    // the whole window was drawn between them, or it hides a label beneath wholly, as a pop-up's
    // panel hides the screen.
    bool isPopUpOver(const Boxes& boxes, Boxes::const_iterator label, Boxes::const_iterator cover) const;
    // Whether a box drawn after `earlier` and before `later` hides all of `part` (a pop-up's panel
    // between the screen and the pop-up).
    bool hiddenBetween(Boxes::const_iterator earlier, Boxes::const_iterator later, const engine::Rect& part) const;

    std::vector<Picture> m_pictures;
};

} // namespace testsupport
