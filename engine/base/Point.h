#pragma once

namespace engine {

// A point or a vector in design points; the origin is bottom-left. Value type.
struct Point {
    float x = 0.0f;
    float y = 0.0f;

    Point() = default;
    Point(float xValue, float yValue) : x(xValue), y(yValue) {}

    Point operator+(const Point& other) const { return Point(x + other.x, y + other.y); }
    Point operator-(const Point& other) const { return Point(x - other.x, y - other.y); }
    Point operator*(float factor) const { return Point(x * factor, y * factor); }
    bool operator==(const Point& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Point& other) const { return !(*this == other); }
};

} // namespace engine
