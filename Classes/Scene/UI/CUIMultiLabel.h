#pragma once

#include "engine/base/Color.h"
#include "engine/base/Point.h"
#include "engine/scene/Node.h"

// One line of text in segments, each in its own colour, laid out left to right without gaps;
// the announcement marquee builds its lines with it. Owns its segments as children. Main thread
// only.
class CUIMultiLabel : public engine::Node {
public:
    static CUIMultiLabel* create();

    // Appends a segment in "helvetica" at size 18; null shows an empty segment.
    void addLabel(const char* text, const engine::Color3B& colour);
    // Gives the anchor to every segment, those already added included; their places stay.
    void setLabelsAnchor(float x, float y);
    // Removes every segment: the next one starts at x = 0 again.
    void cleanAllLabels();

protected:
    CUIMultiLabel() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Point m_cursor;
    engine::Point m_labelsAnchor;
};
