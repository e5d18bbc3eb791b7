#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loader of the "BitmapLabel" kind: a label in a bitmap font; the font file is required and
// fixed when the label is made. Main thread only.
class BitmapLabelLoader : public NodeLoader {
public:
    BitmapLabelLoader();
    static BitmapLabelLoader* loader();

    // Null, with an error line, when the font is missing.
    Node* createNode(const LayoutAttributes& attributes, LayoutReader& reader) override;
};

} // namespace engine
