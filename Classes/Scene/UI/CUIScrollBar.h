#pragma once

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

namespace engine {
class ClippingNode;
class NineSliceSprite;
} // namespace engine

// The vertical bar a table view shows at its right edge: a track image and a thumb whose length
// tells how much of the list shows and whose place follows the scroll position, both clipped
// to the bar. Takes no touch. Made and updated by the table view; main thread only.
class CUIScrollBar : public engine::Node {
public:
    static CUIScrollBar* create(int width, int height);
    bool init(int width, int height);

    // Places the thumb for a position (0 with the top of the content in view, down to
    // -(content length - view length) at its bottom) and a content length, in points. The third
    // argument is always false.
    void updateScrollBar(int position, int contentLength, bool bounce);

    engine::NineSliceSprite* getBackground() const { return m_background; }
    engine::NineSliceSprite* getThumb() const { return m_thumb; }
    int getThumbLength() const { return m_thumbLength; }
    const engine::Rect& getTrack() const { return m_track; }

protected:
    CUIScrollBar() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::ClippingNode* m_clip = nullptr;
    engine::NineSliceSprite* m_background = nullptr;
    engine::NineSliceSprite* m_thumb = nullptr;
    int m_lastContentLength = 0;
    int m_thumbLength = 0;
    engine::Rect m_track;
};
