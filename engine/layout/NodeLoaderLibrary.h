#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/NamedRefs.h"

#include <string>

namespace engine {

class NodeLoader;

// The node loaders one read uses, by the kind or class name a layout file records. Every read
// takes a fresh library, so the same file can yield different classes in different reads.
// Main thread only.
class NodeLoaderLibrary : public Ref {
public:
    // An empty library.
    static NodeLoaderLibrary* create();
    // A library with a loader for every standard kind.
    static NodeLoaderLibrary* createDefault();
    bool init() { return true; }
    ~NodeLoaderLibrary() override;

    void registerDefaultNodeLoaders();
    // Retains the loader; a later registration under the same name replaces the earlier one.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    void unregisterNodeLoader(const std::string& className);
    // Null when nothing is registered under the name.
    NodeLoader* getNodeLoader(const std::string& className) const;

protected:
    NodeLoaderLibrary() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    NamedRefs<NodeLoader> m_loaders;
};

} // namespace engine
