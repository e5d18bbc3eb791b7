/*
 * Shows the guild's declaration in a wrapped label and opens the text box for changing it. On
 * entering, the text is taken from the shared guild record; later changes come in through
 * setDeclarationContent, which only writes the label and leaves the record as it is.
 */
#include "Scene/Clique/CliqueDeclarationPart.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueHallItemData.h"
#include "Data/GameDataManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

CliqueDeclarationPart* CliqueDeclarationPart::create()
{
    return engine::createAutoreleased<CliqueDeclarationPart>();
}

void CliqueDeclarationPart::setDeclarationContent(const char* text)
{
    // A null text is shown as an empty one, so the label is never handed a null pointer.
    if (m_Declaration) m_Declaration->setString(text ? text : "");
}

void CliqueDeclarationPart::onModifyPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The panel passes itself along, so it has to outlive the use the text box makes of it.
    ScenesManager::shareManage()->showCliqueDeclarationChange(this);
}

void CliqueDeclarationPart::onEnter()
{
    engine::Layer::onEnter();
    // The wrap width is set before the text goes in. Only the width is given; the height of 0
    // leaves the number of lines open.
    if (m_Declaration) m_Declaration->setDimensions(engine::Size(kDeclarationWidth, 0.0f));
    // The guild record has to be present by the time the panel enters the stage.
    setDeclarationContent(GameDataManager::shareManager()->getCliqueDataManager()->cliqueInfo->declaration.c_str());
}

const engine::LayoutBindingTable& CliqueDeclarationPart::layoutBindings() const
{
    using T = CliqueDeclarationPart;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_DeclarationBG", &T::m_DeclarationBG)
                                  .member("m_Declaration", &T::m_Declaration)
                                  .member("m_Modify", &T::m_Modify)
                                  .control("onModifyPressed", &T::onModifyPressed);
    return table;
}

CliqueDeclarationPartLoader* CliqueDeclarationPartLoader::loader()
{
    return engine::createAutoreleased<CliqueDeclarationPartLoader>();
}

CliqueDeclarationPart* CliqueDeclarationPartLoader::load()
{
    return LayoutLoader::load<CliqueDeclarationPart>(loader());
}
