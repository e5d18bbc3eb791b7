#pragma once

#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoader.h"

namespace engine {

class LayoutAttributes;
class LayoutReader;
class Node;

// The loader of a class of the game: the properties of its kind's loader (Base), nodes made by
// the class's own create(). A screen's loader is, for example,
//     class TaskSceneLoader : public CustomNodeLoader<TaskScene, LayerLoader> { ... };
// and is registered under the class name its layout file records. Main thread only.
template <class T, class Base = NodeLoader>
class CustomNodeLoader : public Base {
public:
    Node* createNode(const LayoutAttributes&, LayoutReader&) override { return T::create(); }
};

} // namespace engine
