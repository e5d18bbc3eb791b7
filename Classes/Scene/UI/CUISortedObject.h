#pragma once

#include "Scene/UI/CUISortableObject.h"
#include "engine/base/Ref.h"

// A bare engine object with an object ID: the search key of the sorted array's look-ups.
// Main thread only.
class CUISortedObject : public engine::Ref, public CUISortableObject {
public:
    CUISortedObject() = default;

    void setObjectID(unsigned int objectID) override { m_objectID = objectID; }
    unsigned int getObjectID() override { return m_objectID; }

private:
    unsigned int m_objectID = 0;
};
