#include "AppShell/LayoutLoader.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

engine::Node* LayoutLoader::loadLayoutToNode(const char* path)
{
    engine::logTagged(engine::LogPriority::Debug, engine::kGameLogTag, "loadLayoutToNode: %s", path ? path : "(null)");
    return read(nullptr, path, nullptr);
}

engine::Node* LayoutLoader::loadLayoutToNode(const char* className, const char* path, engine::NodeLoader* loader)
{
    engine::logTagged(engine::LogPriority::Debug, engine::kGameLogTag, "loadLayoutToNode: %s as %s",
                      path ? path : "(null)", className ? className : "(null)");
    return read(className, path, loader);
}

engine::Node* LayoutLoader::read(const char* className, const char* path, engine::NodeLoader* loader)
{
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    if (!library || !path) return nullptr;
    if (className && loader) library->registerNodeLoader(className, loader);
    engine::LayoutReader* reader = new engine::LayoutReader(library);
    engine::Node* root = reader->readNodeGraphFromFile(path);
    reader->release();
    return root;
}
