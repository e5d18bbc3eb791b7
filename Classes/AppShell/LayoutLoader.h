#pragma once

namespace engine {
class Node;
class NodeLoader;
} // namespace engine

// Reads one layout file of the package into a node in one call, optionally making a screen
// class the class of the file's nodes of a given class name. Keeps no state; main thread only.
class LayoutLoader {
public:
    LayoutLoader() = delete;

    // The file's root (autoreleased: add or retain it before the frame ends), or null when the
    // file cannot be read. Paths are package-relative, with or without the extension.
    static engine::Node* loadLayoutToNode(const char* path);
    // As above, with `loader` registered first under `className`, the name the file records.
    static engine::Node* loadLayoutToNode(const char* className, const char* path, engine::NodeLoader* loader);
    // A bound class's own file (T::kLayoutPath), with `loader` registered under the class name
    // the file records (T::kLayoutClass); null when the file does not read as a T.
    template <class T>
    static T* load(engine::NodeLoader* loader)
    {
        return dynamic_cast<T*>(loadLayoutToNode(T::kLayoutClass, T::kLayoutPath, loader));
    }

private:
    static engine::Node* read(const char* className, const char* path, engine::NodeLoader* loader);
};
