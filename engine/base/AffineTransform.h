#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"

#include <algorithm>

namespace engine {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. Value type used by the node tree
// for its space conversions.
struct AffineTransform {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    Point apply(const Point& point) const;
    // The axis-aligned box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    // This map after `first`: apply(first.apply(p)).
    AffineTransform after(const AffineTransform& first) const;
    AffineTransform inverted() const;
};

// The two the visit asks of every node of every frame are inline.
inline Rect AffineTransform::apply(const Rect& rect) const
{
    // A corner's x is a * x + c * y + tx for x and y of the rectangle's edges, each term taken on
    // its own: the extremes of the four corners are the sums of the terms' extremes.
    const float ax0 = a * rect.getMinX();
    const float ax1 = a * rect.getMaxX();
    const float cy0 = c * rect.getMinY();
    const float cy1 = c * rect.getMaxY();
    const float bx0 = b * rect.getMinX();
    const float bx1 = b * rect.getMaxX();
    const float dy0 = d * rect.getMinY();
    const float dy1 = d * rect.getMaxY();
    const float minX = std::min(ax0, ax1) + std::min(cy0, cy1) + tx;
    const float maxX = std::max(ax0, ax1) + std::max(cy0, cy1) + tx;
    const float minY = std::min(bx0, bx1) + std::min(dy0, dy1) + ty;
    const float maxY = std::max(bx0, bx1) + std::max(dy0, dy1) + ty;
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

inline AffineTransform AffineTransform::after(const AffineTransform& first) const
{
    AffineTransform result;
    result.a = a * first.a + c * first.b;
    result.b = b * first.a + d * first.b;
    result.c = a * first.c + c * first.d;
    result.d = b * first.c + d * first.d;
    result.tx = a * first.tx + c * first.ty + tx;
    result.ty = b * first.tx + d * first.ty + ty;
    return result;
}

} // namespace engine
