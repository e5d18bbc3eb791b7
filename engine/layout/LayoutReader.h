#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/ui/Control.h"
#include "engine/ui/NamedRefs.h"

#include <string>

namespace engine {

class LayoutAnimationManager;
class LayoutHandler;
class LayoutMemberAssigner;
class LayoutNodeLoadedListener;
class LayoutSelectorResolver;
class Node;
class NodeLoaderLibrary;
class SpriteFrame;

// Reads a layout file (engine/layout/FORMAT.md) into a node tree through a node-loader library.
// The whole tree is built first; only a tree without faults is then bound: named members and
// handlers go to the target each names (the file's root or the read's owner, then the reader's
// own assigner and resolver), custom properties to their node, and the node-loaded calls follow.
// The file's timelines become an animation manager kept as the root's user object.
// Main thread only.
class LayoutReader : public Ref {
public:
    // The library is retained; the assigner, resolver and listener are borrowed and may be null.
    explicit LayoutReader(NodeLoaderLibrary* library, LayoutMemberAssigner* memberAssigner = nullptr,
                          LayoutSelectorResolver* selectorResolver = nullptr,
                          LayoutNodeLoadedListener* nodeLoadedListener = nullptr);
    ~LayoutReader() override;

    // The package file of a layout as the code names it: the name's extension, if any, gives way
    // to ".layout" ("Layer/Shop.bin" and "Layer/Shop" both read "Layer/Shop.layout").
    static std::string packageFileName(const std::string& path);

    // The root of the file (autoreleased), or null with a log line naming the file and the fault
    // when the file is missing or faulty; a faulty file binds nothing.
    Node* readNodeGraphFromFile(const std::string& path, Ref* owner = nullptr);
    // The animation manager of the last successful read; null before one.
    LayoutAnimationManager* getAnimationManager() const { return m_animationManager; }

    // For the loaders, during a read: the file being read; a handler resolved on its target
    // (null, and logged, when the target does not know it); lines naming the file, for faults
    // of the file (errors) and for what a target or the package declined (warnings).
    const std::string& getFileName() const { return m_fileName; }
    ObjectSelector resolveMenuItemSelector(const LayoutHandler& handler) const;
    ControlSelector resolveControlSelector(const LayoutHandler& handler) const;
    void reportError(const char* format, ...) const __attribute__((format(printf, 2, 3)));
    void reportWarning(const char* format, ...) const __attribute__((format(printf, 2, 3)));
    // The pictures of image files already looked up in this read (LayoutImages); null when not.
    SpriteFrame* pictureOfFile(const std::string& path) const;
    void keepPictureOfFile(const std::string& path, SpriteFrame* frame);

private:
    struct Read;
    friend struct Read;

    NodeLoaderLibrary* m_library;
    LayoutMemberAssigner* m_memberAssigner;
    LayoutSelectorResolver* m_selectorResolver;
    LayoutNodeLoadedListener* m_nodeLoadedListener;
    LayoutAnimationManager* m_animationManager = nullptr;
    std::string m_fileName;
    // Retained for the length of one read.
    NamedRefs<SpriteFrame> m_pictures;
};

} // namespace engine
