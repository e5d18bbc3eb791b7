#pragma once

#include "engine/base/Point.h"

namespace engine {
class ColorLayer;
class Node;
class Sprite;
} // namespace engine

// What both guide masks hold and do: the touchable hole, the kept hole size, the arrow, the
// three looks built over a rectangle and the hole rule. The mask node that owns it (an
// ActionGuide or an ActionLayerGuide) hosts the children it builds. Main thread only.
class GuideMask {
public:
    // The hole's inset from the rectangle on every side.
    static constexpr float kHoleInset = 5.0f;
    static constexpr const char* kFrameImage = "Texture/NEW/TP_XinShouYinDao_03.png";
    static constexpr const char* kArrowImage = "Texture/NEW/TP_FB_icon_Jian.png";

    explicit GuideMask(engine::Node& host);
    ~GuideMask();
    GuideMask(const GuideMask&) = delete;
    GuideMask& operator=(const GuideMask&) = delete;

    // Looks over the rectangle w x h with its bottom-left corner at `corner`. A dark or clear
    // build with w or h 0 leaves no hole, so every touch is claimed.
    void buildDark(float w, float h, const engine::Point& corner);
    void buildClear(float w, float h, const engine::Point& corner);
    // The hole is the whole window; the pointer sits over the rectangle.
    void buildPointerOnly(float w, float h, const engine::Point& corner);

    // The arrow runs from `from` to `to` in `duration` seconds, waits a second, and again.
    void showArrowAnimationByPosition(const engine::Point& from, const engine::Point& to, float duration);
    // On the host's entering the stage: the arrow becomes its last child.
    void attachArrow();

    // The hole rule: false only for a touch inside the hole (it then reaches what lies beneath).
    bool claimsTouchAt(const engine::Point& location) const;

    // For the show operations and tests.
    engine::ColorLayer* getHoleArea() const { return m_holeArea; }
    float getHoleWidth() const { return m_holeWidth; }
    float getHoleHeight() const { return m_holeHeight; }
    engine::Sprite* getArrow() const { return m_arrow; }

private:
    // Removes the host's children; false (nothing more to build) when w or h is 0.
    bool startOver(float w, float h);
    void addHoleArea(const engine::Point& position, float w, float h);
    // The arrow's turn and place by the quadrant of the hole centre.
    void aimArrow(float w, float h, const engine::Point& corner);
    // The clear and pointer-only looks: the arrow hidden and out, the pointer at the centre.
    void showPointer(float w, float h, const engine::Point& corner);

    engine::Node& m_host;
    engine::ColorLayer* m_holeArea = nullptr;
    float m_holeWidth = 0.0f;
    float m_holeHeight = 0.0f;
    engine::Sprite* m_arrow = nullptr;
};
