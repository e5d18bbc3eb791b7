#include "engine/base/AffineTransform.h"

#include <algorithm>

namespace engine {

Point AffineTransform::apply(const Point& point) const
{
    return Point(a * point.x + c * point.y + tx, b * point.x + d * point.y + ty);
}

Rect AffineTransform::apply(const Rect& rect) const
{
    // A corner's x is a * x + c * y + tx for x and y of the rectangle's edges, each term taken on
    // its own: the extremes of the four corners are the sums of the terms' extremes. The renderer
    // asks this of every node of every frame, so no corner is mapped whole.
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

AffineTransform AffineTransform::after(const AffineTransform& first) const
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

AffineTransform AffineTransform::inverted() const
{
    const float determinant = a * d - b * c;
    if (determinant == 0.0f) return AffineTransform();
    AffineTransform result;
    result.a = d / determinant;
    result.b = -b / determinant;
    result.c = -c / determinant;
    result.d = a / determinant;
    result.tx = (c * ty - d * tx) / determinant;
    result.ty = (b * tx - a * ty) / determinant;
    return result;
}

} // namespace engine
