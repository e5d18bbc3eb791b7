#pragma once

namespace engine {

class Node;
class NodeLoader;

// Told once a layout file is read whole: every node of the file that implements it, children
// before parents and the root last, before any of them enters the stage. Main thread only.
class LayoutNodeLoadedListener {
public:
    virtual ~LayoutNodeLoadedListener() = default;

    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

} // namespace engine
