#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loader of the "Label" kind: a system-font text label with its text, font, size, dimensions,
// alignments, colour and opacity. Main thread only.
class LabelLoader : public NodeLoader {
public:
    LabelLoader();
    static LabelLoader* loader();

    Node* createNode(const LayoutAttributes& attributes, LayoutReader& reader) override;
};

} // namespace engine
