/*
 * Turns a tool name into a remembered choice and later opens the matching scene through
 * ScenesManager. chooseTool has to run before showChosenTool, and the two share only the static
 * behind chosenTool. The textures choice also starts a task that posts itself again on the
 * main-thread queue to keep an overlay on the running scene.
 */
#if GAME_DEVELOPER_TOOLS

#include "AppShell/DeveloperLaunch.h"

#include "AppShell/ScenesManager.h"
#include "Scene/Demo/DebugLayer.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// Looks at direct children only, so an overlay nested deeper would not count.
bool coveredByOverlay(const engine::Scene* scene)
{
    for (const engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<const DebugLayer*>(child)) return true;
    }
    return false;
}

enum class Tool { None, Demo, Effects, Servers, Agent, Textures };

Tool& chosenTool()
{
    static Tool tool = Tool::None;
    return tool;
}

} // namespace

// The match is exact and case-sensitive: "demo" selects Tool::Demo, while "Demo" returns false and
// leaves an earlier choice in place.
bool DeveloperLaunch::chooseTool(const std::string& name)
{
    static const struct {
        const char* name;
        Tool tool;
    } tools[] = {{"demo", Tool::Demo},
                 {"effects", Tool::Effects},
                 {"servers", Tool::Servers},
                 {"agent", Tool::Agent},
                 {"textures", Tool::Textures}};
    for (const auto& entry : tools) {
        if (name == entry.name) {
            chosenTool() = entry.tool;
            return true;
        }
    }
    return false;
}

bool DeveloperLaunch::showChosenTool()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    switch (chosenTool()) {
    case Tool::None:
        return false;
    case Tool::Demo:
        navigator->showDemoScene();
        return true;
    case Tool::Effects:
        navigator->showBTDemoScene();
        return true;
    case Tool::Servers:
        navigator->showServerList();
        return true;
    case Tool::Agent:
        navigator->showCustomerServiceScene();
        return true;
    case Tool::Textures:
        navigator->showVantorLogo();
        keepTextureOverlay();
        return true;
    }
    return false;
}

// The task reposts itself without a stop condition, so it lasts as long as the queue is run. The
// running scene is fetched afresh on each pass because it may be null or have changed, and the
// child check keeps overlays from piling up.
void DeveloperLaunch::keepTextureOverlay()
{
    engine::MainThreadQueue::instance().post([] {
        engine::Scene* running = engine::Director::instance().getRunningScene();
        if (running && !coveredByOverlay(running)) ScenesManager::shareManage()->addDebugLayer(running);
        keepTextureOverlay();
    });
}

#endif
