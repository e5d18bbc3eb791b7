#pragma once

#include "engine/base/Point.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger on the screen: its identity for the whole gesture and its locations in design
// points (origin bottom-left). The touch dispatcher owns and updates it; handlers read it and
// may retain it for as long as they track the gesture. Main thread only.
class Touch : public Ref {
public:
    static Touch* create(int id, const Point& location);

    // Gesture data
    int getID() const { return m_id; }
    const Point& getLocation() const { return m_location; }
    // Where the touch was at the previous event of the gesture (the start for the first one).
    const Point& getPreviousLocation() const { return m_previousLocation; }
    const Point& getStartLocation() const { return m_startLocation; }

    // The dispatcher moves the touch; the previous location becomes the old current one.
    void moveTo(const Point& location);

    bool init(int id, const Point& location);

private:
    int m_id = 0;
    Point m_location;
    Point m_previousLocation;
    Point m_startLocation;
};

} // namespace engine
