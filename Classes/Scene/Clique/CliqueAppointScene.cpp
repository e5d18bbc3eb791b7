/*
 * Puts the position chart on top of the shared member tab screen when it enters the stage; the
 * chart then fills itself and handles its own requests.
 */
#include "Scene/Clique/CliqueAppointScene.h"

#include "AppShell/LayoutLoader.h"
#include "Scene/Clique/CliqueAppointPart.h"

namespace {

constexpr int kChartZOrder = 2;

} // namespace

CliqueAppointScene* CliqueAppointScene::create()
{
    return engine::createAutoreleased<CliqueAppointScene>();
}

void CliqueAppointScene::onEnter()
{
    CliqueMemberTabScreen::onEnter();
    // Entering again keeps the chart already added. After a failed load the pointer is still null,
    // so the next entry tries again.
    if (m_Chart) return;
    m_Chart = CliqueAppointPartLoader::load();
    if (m_Chart) addChild(m_Chart, kChartZOrder);
}

const engine::LayoutBindingTable& CliqueAppointScene::layoutBindings() const
{
    static const auto table = tabBindings<CliqueAppointScene>();
    return table;
}

CliqueAppointSceneLoader* CliqueAppointSceneLoader::loader()
{
    return engine::createAutoreleased<CliqueAppointSceneLoader>();
}

CliqueAppointScene* CliqueAppointSceneLoader::load()
{
    return LayoutLoader::load<CliqueAppointScene>(loader());
}
