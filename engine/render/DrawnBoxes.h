#pragma once

#include "engine/base/Rect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Node;

// What one frame drew where, in draw order: each label's text box and each picture's and colour
// layer's box in world space, with the part of the window shown at the time (the window cut to
// the scroll view's clip) and the drawn opacity. The renderer fills it only while one is plugged
// in (the desktop host plugs it in for the frames it shoots), and the host writes it beside the
// screenshot for the tests' legibility check to read. Main thread.
class DrawnBoxes {
public:
    enum class Kind { Label, Picture, Colour };
    struct Box {
        Kind kind = Kind::Label;
        // A label's text; a picture's name (a sheet's frame name, else its file).
        std::string text;
        // The node's kinds from the scene down, "/"-joined (a tag follows its kind after "#").
        std::string node;
        Rect box;
        Rect shown;
        std::uint8_t opacity = 255;
        // The node or an ancestor runs an action (a rolling tip slides through its clip, a cloud drifts).
        bool moving = false;
    };

    // A new frame: what the last one recorded is dropped.
    void beginFrame() { m_boxes.clear(); }
    void record(Kind kind, const Node& node, std::string text, const Rect& box, const Rect& shown,
                std::uint8_t opacity);
    const std::vector<Box>& boxes() const { return m_boxes; }

    // One box a line, tab-separated: kind, x, y, width, height of the box and of the part shown,
    // opacity, whether it moves (0 or 1), node, text (its line breaks and tabs written as "\n" and "\t"). False (logged) when
    // the file cannot be written.
    bool write(const std::string& path) const;
    // The boxes of a file write() made; none (logged) when it cannot be read.
    static std::vector<Box> read(const std::string& path);

    // The node's kinds from the scene down.
    static std::string pathOf(const Node& node);

private:
    std::vector<Box> m_boxes;
};

} // namespace engine
