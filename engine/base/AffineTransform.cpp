#include "engine/base/AffineTransform.h"

#include <algorithm>

namespace engine {

Point AffineTransform::apply(const Point& point) const
{
    return Point(a * point.x + c * point.y + tx, b * point.x + d * point.y + ty);
}

Rect AffineTransform::apply(const Rect& rect) const
{
    const Point corners[4] = {
        apply(Point(rect.getMinX(), rect.getMinY())),
        apply(Point(rect.getMaxX(), rect.getMinY())),
        apply(Point(rect.getMinX(), rect.getMaxY())),
        apply(Point(rect.getMaxX(), rect.getMaxY())),
    };
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const Point& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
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
