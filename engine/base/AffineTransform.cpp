/*
 * Points are mapped through the matrix, and inverted() builds the map that undoes it.
 */
#include "engine/base/AffineTransform.h"

namespace engine {

Point AffineTransform::apply(const Point& point) const
{
    return Point(a * point.x + c * point.y + tx, b * point.x + d * point.y + ty);
}

AffineTransform AffineTransform::inverted() const
{
    const float determinant = a * d - b * c;
    // A map that flattens the plane has no inverse; the identity is returned instead.
    if (determinant == 0.0f) return AffineTransform();
    AffineTransform result;
    result.a = d / determinant;
    result.b = -b / determinant;
    result.c = -c / determinant;
    result.d = a / determinant;
    // Scale 2 with tx 10 gives -20 / 4 = -5.
    result.tx = (c * ty - d * tx) / determinant;
    result.ty = (b * tx - a * ty) / determinant;
    return result;
}

} // namespace engine
