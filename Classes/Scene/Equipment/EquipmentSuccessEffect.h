#pragma once

namespace engine {
class LayoutAnimationManager;
class Node;
class Sprite;
} // namespace engine

// The success effect of the equipment screens: an effect layout from the package laid over an
// item's picture, showing that picture. Stateless; main thread only.
class EquipmentSuccessEffect {
public:
    // The tag of the effect layout's sprite that shows the item's picture.
    static constexpr int kPictureTag = 101;
    static constexpr const char* kTimeline = "Default Timeline";

    // Removes the parent's child with the tag, then reads the effect layout, puts the picture's
    // frame on its tag-101 sprite and adds it to the parent at the picture's anchor and position
    // with the tag. The effect's timelines, or null when the file cannot be read.
    static engine::LayoutAnimationManager* show(engine::Node* parent, const char* effectPath, engine::Sprite* picture,
                                                int tag);
};
