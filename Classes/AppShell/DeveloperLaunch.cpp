#if GAME_DEVELOPER_TOOLS

#include "AppShell/DeveloperLaunch.h"

#include "AppShell/ScenesManager.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

enum class Tool { None, Demo, Effects, Servers, Agent, Textures };

Tool& chosenTool()
{
    static Tool tool = Tool::None;
    return tool;
}

} // namespace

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
        addTextureOverlayOnceRunning();
        return true;
    }
    return false;
}

void DeveloperLaunch::addTextureOverlayOnceRunning()
{
    engine::MainThreadQueue::instance().post([] {
        engine::Scene* running = engine::Director::instance().getRunningScene();
        if (!running) {
            addTextureOverlayOnceRunning();
            return;
        }
        ScenesManager::shareManage()->addDebugLayer(running);
    });
}

#endif
