/*
 * Puts the declaration panel on the guild's tab screen. The tab bar and its handling come from the
 * base class, and the panel fills itself with the text when it enters the stage.
 */
#include "Scene/Clique/CliqueDeclarationScene.h"

#include "AppShell/LayoutLoader.h"
#include "Scene/Clique/CliqueDeclarationPart.h"

namespace {

constexpr int kPanelZOrder = 2;

} // namespace

CliqueDeclarationScene* CliqueDeclarationScene::create()
{
    return engine::createAutoreleased<CliqueDeclarationScene>();
}

void CliqueDeclarationScene::onEnter()
{
    CliqueMemberTabScreen::onEnter();
    // Entering can happen more than once, and a second panel would cover the first. If loading
    // failed, m_Panel is still null and the next entering tries again.
    if (m_Panel) return;
    m_Panel = CliqueDeclarationPartLoader::load();
    if (m_Panel) addChild(m_Panel, kPanelZOrder);
}

const engine::LayoutBindingTable& CliqueDeclarationScene::layoutBindings() const
{
    // The base class supplies the bindings, made for this class so that the member pointers fit
    // its type.
    static const auto table = tabBindings<CliqueDeclarationScene>();
    return table;
}

CliqueDeclarationSceneLoader* CliqueDeclarationSceneLoader::loader()
{
    return engine::createAutoreleased<CliqueDeclarationSceneLoader>();
}

CliqueDeclarationScene* CliqueDeclarationSceneLoader::load()
{
    return LayoutLoader::load<CliqueDeclarationScene>(loader());
}
