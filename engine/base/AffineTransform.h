#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"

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

} // namespace engine
