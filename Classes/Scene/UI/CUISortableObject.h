#pragma once

// The invalid object ID and row index: all bits set.
inline constexpr unsigned int kCUIInvalidIndex = 0xFFFFFFFFu;

// What the sorted array orders by: an unsigned object ID. Table cells and search keys
// implement it. Main thread only.
class CUISortableObject {
public:
    virtual ~CUISortableObject() = default;

    virtual void setObjectID(unsigned int objectID) = 0;
    virtual unsigned int getObjectID() = 0;
};
