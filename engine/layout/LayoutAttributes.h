#pragma once

namespace engine {

// The attributes of one node entry of a layout file, for loaders whose kind needs some of them
// to make the node at all (a slider's images, a bitmap label's font). Main thread only.
class LayoutAttributes {
public:
    virtual ~LayoutAttributes() = default;

    // The attribute's text; null when the entry has none.
    virtual const char* find(const char* name) const = 0;
};

} // namespace engine
