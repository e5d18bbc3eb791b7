/*
 * Draws a vertical track with a thumb and maps a scroll position onto it. init builds both sprites
 * inside a clipping node and fixes the track rectangle; updateScrollBar then derives the thumb's
 * length and place from that rectangle. A bar whose images are missing still initialises, and
 * updates do nothing without a thumb.
 */
#include "Scene/UI/CUIScrollBar.h"

#include "engine/ui/ClippingNode.h"
#include "engine/ui/NineSliceSprite.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr const char* kTrackImage = "Texture/Common/scroll_bar_bg.png";
constexpr const char* kThumbImage = "Texture/Common/scroll_bar.png";

} // namespace

CUIScrollBar* CUIScrollBar::create(int width, int height)
{
    return engine::createAutoreleased<CUIScrollBar>(width, height);
}

bool CUIScrollBar::init(int width, int height)
{
    if (!engine::Node::init()) return false;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    setContentSize(engine::Size(w, h));
    m_clip = engine::ClippingNode::create(engine::Size(w, h));
    m_clip->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_clip->setPosition(engine::Point(0.0f, 0.0f));
    addChild(m_clip);
    if (!m_background) {
        m_background = engine::NineSliceSprite::create(kTrackImage, engine::Rect(0, 0, w, h),
                                                       engine::Rect(2, 2, w - 4, h - 4));
        if (m_background) {
            m_background->setAnchorPoint(engine::Point(0.0f, 0.0f));
            m_clip->addChild(m_background);
        }
    }
    const float trackWidth = w - 2;
    const float trackHeight = h - 2;
    // The origin's y is the height of the thumb's top at position 0, not a bottom edge: a bar 100
    // high gives a track length of 98 and a top of 97.
    m_track = engine::Rect(1, trackHeight - 1, trackWidth, trackHeight);
    if (!m_thumb) {
        m_thumb = engine::NineSliceSprite::create(kThumbImage, engine::Rect(0, 0, trackWidth, trackHeight),
                                                  engine::Rect(2, 2, trackWidth - 4, trackHeight - 4));
        if (m_thumb) {
            // Hung from its top-left corner below the bar: out of sight until content needs it.
            m_thumb->setAnchorPoint(engine::Point(0.0f, 1.0f));
            m_thumb->setPosition(engine::Point(1.0f, 1.0f));
            m_clip->addChild(m_thumb);
        }
    }
    return true;
}

void CUIScrollBar::updateScrollBar(int position, int contentLength, bool)
{
    const std::int64_t trackHeight = static_cast<std::int64_t>(m_track.size.height);
    const std::int64_t trackTop = static_cast<std::int64_t>(m_track.origin.y);
    // Content no longer than the track returns here, leaving the thumb untouched; the zero test
    // also guards the divisions below.
    if (!m_thumb || contentLength == 0 || trackHeight >= contentLength) return;
    // With a track of 98, its top at 97 and content of 400, position -100 gives -9800 / 400 = -24,
    // so the top is 73. The 64-bit track height keeps the product from overflowing an int.
    const std::int64_t top = position * trackHeight / contentLength + trackTop;
    if (contentLength != m_lastContentLength) {
        // The thumb takes the same share of the track as the track does of the content: 98 * 98 /
        // 400 = 24. It is resized only when the content length changes.
        m_thumbLength = static_cast<int>(trackHeight * trackHeight / contentLength);
        m_lastContentLength = contentLength;
        m_thumb->setPreferredSize(engine::Size(m_track.size.width, static_cast<float>(m_thumbLength)));
    }
    // The thumb's top follows the top of the view within the list; pulled past either end, it
    // rests against that end of the track.
    const std::int64_t lowest = m_thumbLength + 1;
    const std::int64_t y = std::max(lowest, std::min(top, trackTop));
    m_thumb->setPosition(engine::Point(m_track.origin.x, static_cast<float>(y)));
}
