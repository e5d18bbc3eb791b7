/*
 * Maps between the window's pixels and the design resolution. Setting the frame or the design size
 * recomputes one scale and a centred viewport, which touch conversion then reads back, so both
 * sizes must be set before converted points mean anything.
 */
#include "engine/scene/GLView.h"

#include <algorithm>

namespace engine {

GLView* GLView::create()
{
    return createAutoreleased<GLView>();
}

GLView* GLView::sharedOpenGLView()
{
    static GLView* shared = nullptr;
    if (!shared) {
        shared = create();
        // create() returns an autoreleased view; without this retain the next pool drain would
        // free it and leave the static pointer dangling.
        shared->retain();
    }
    return shared;
}

bool GLView::init()
{
    return true;
}

void GLView::setFrameSize(float width, float height)
{
    m_frameSize = Size(width, height);
    updateViewPort();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    if (width <= 0.0f || height <= 0.0f) return;
    m_designSize = Size(width, height);
    m_hasDesignSize = true;
    m_policy = policy;
    updateViewPort();
}

Size GLView::getDesignResolutionSize() const
{
    return m_hasDesignSize ? m_designSize : m_frameSize;
}

Point GLView::toDesignPoint(float pixelX, float pixelY) const
{
    const float x = (pixelX - m_viewPort.origin.x) / m_scaleX;
    const float y = (pixelY - m_viewPort.origin.y) / m_scaleY;
    return Point(x, getDesignResolutionSize().height - y);
}

void GLView::setDpi(float dpi)
{
    if (dpi > 0.0f) m_dpi = dpi;
}

void GLView::updateViewPort()
{
    const Size design = getDesignResolutionSize();
    // With no usable size yet, a scale of 1 avoids dividing by zero below.
    if (design.width <= 0.0f || design.height <= 0.0f) {
        m_scaleX = m_scaleY = 1.0f;
        m_viewPort = Rect(0.0f, 0.0f, m_frameSize.width, m_frameSize.height);
        return;
    }
    // ShowAll: one scale for both axes, the design area centred in the frame.
    const float scale = std::min(m_frameSize.width / design.width, m_frameSize.height / design.height);
    // A 1920x1080 frame with a 960x640 design gives min(2, 1.6875) = 1.6875: the viewport is
    // 1620x1080, with bars of 150 pixels left and right.
    m_scaleX = m_scaleY = scale;
    const float width = design.width * scale;
    const float height = design.height * scale;
    m_viewPort = Rect((m_frameSize.width - width) / 2.0f, (m_frameSize.height - height) / 2.0f, width, height);
}

} // namespace engine
