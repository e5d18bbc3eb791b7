#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

// How the design resolution is fitted into the frame.
enum class ResolutionPolicy {
    // The whole design area shows, scaled by the smaller ratio and centred with bars.
    ShowAll,
};

// The drawing surface: frame size in pixels, the design resolution in points and the viewport
// the design area occupies in the frame. Set up by the host's renderer initialisation and the
// launch handler; read by the director and touch input. Main thread only.
class GLView : public Ref {
public:
    static GLView* create();
    // The process's one view, created on first use and kept: the host's first renderer
    // initialisation sets its frame size, the launch handler hands it to the director.
    static GLView* sharedOpenGLView();
    virtual bool init();

    // Frame, in pixels.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }

    // Design resolution, in points; until it is set it equals the frame size.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const;

    // Design points to pixels, and the design area's rectangle in the frame (pixels).
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    const Rect& getViewPortRect() const { return m_viewPort; }

    // A host location (pixels, origin top-left) in design points (origin bottom-left).
    Point toDesignPoint(float pixelX, float pixelY) const;

    // The screen's dots per inch as the host reports it (160 until then): physical distances.
    void setDpi(float dpi);
    float getDpi() const { return m_dpi; }

private:
    void updateViewPort();

    Size m_frameSize;
    Size m_designSize;
    bool m_hasDesignSize = false;
    ResolutionPolicy m_policy = ResolutionPolicy::ShowAll;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    Rect m_viewPort;
    float m_dpi = 160.0f;
};

} // namespace engine
