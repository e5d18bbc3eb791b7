/*
 * Works out the four cut positions of each axis, in the frame and at the node's size, by running
 * sliceAxis once for x and once for y.
 */
#include "engine/ui/NineSliceGrid.h"

#include <algorithm>

namespace engine {

namespace {

// One axis: the cap before the centre starts at 0, the one after it ends at the frame's edge.
void sliceAxis(float centreStart, float centreLength, float original, float size, float source[4], float target[4])
{
    const float start = std::clamp(centreStart, 0.0f, original);
    // Using start as the lower bound keeps the cuts in order even for a negative length.
    const float end = std::clamp(centreStart + centreLength, start, original);
    const float after = original - end;
    const float length = std::max(0.0f, size);
    // A 90 long frame with its centre at 30 to 60 has caps of 30 and 30. At size 120 the targets
    // are 0, 30, 90, 120; at size 30 the scale is 0.5 and they are 0, 15, 15, 30.
    const float scale = start + after > length ? length / (start + after) : 1.0f;
    source[0] = 0.0f;
    source[1] = start;
    source[2] = end;
    source[3] = original;
    target[0] = 0.0f;
    target[1] = start * scale;
    target[2] = length - after * scale;
    target[3] = length;
}

} // namespace

NineSliceGrid::NineSliceGrid(const Rect& capInsets, const Size& original, const Size& size)
{
    const bool given = capInsets.size.width > 0.0f || capInsets.size.height > 0.0f;
    const Rect insets = given ? capInsets
                              : Rect(original.width / 3.0f, original.height / 3.0f, original.width / 3.0f,
                                     original.height / 3.0f);
    sliceAxis(insets.getMinX(), insets.size.width, original.width, size.width, sourceX, targetX);
    sliceAxis(insets.getMinY(), insets.size.height, original.height, size.height, sourceY, targetY);
}

Rect NineSliceGrid::centre() const
{
    return Rect(targetX[1], targetY[1], targetX[2] - targetX[1], targetY[2] - targetY[1]);
}

} // namespace engine
