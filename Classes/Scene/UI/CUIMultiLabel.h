#pragma once

#include "engine/base/Color.h"
#include "engine/base/Point.h"
#include "engine/scene/Node.h"

// One line of text in pieces, each in its own colour, laid out left to right without gaps;
// the announcement marquee builds its lines with it. Owns its pieces as children. Main thread
// only.
class CUIMultiLabel : public engine::Node {
public:
    static CUIMultiLabel* create();

    // Appends a piece in "helvetica" at size 18; null shows an empty piece.
    void addLabel(const char* text, const engine::Color3B& colour);
    // Gives the anchor to every piece, those already added included; their places stay.
    void setLabelsAnchor(float x, float y);
    // Removes every piece: the next one starts at x = 0 again.
    void cleanAllLabels();

protected:
    CUIMultiLabel() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Point m_cursor;
    engine::Point m_labelsAnchor;
};
