/*
 * Builds a soul row from its layout and fills it through the guild's soul logic. The row keeps
 * only an index: updateMessage stores it and hands the holder's widgets to the logic, and a button
 * press later passes the same index on to the detail dialog.
 */
#include "Scene/Clique/CliqueSoulItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "Business/CliqueBLL/CliqueSoulBLL.h"
#include "Business/CliqueBLL/CliqueSoulItemProObj.h"
#include "Scene/Clique/CliqueSceneManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

CliqueSoulItem* CliqueSoulItem::create()
{
    return engine::createAutoreleased<CliqueSoulItem>();
}

bool CliqueSoulItem::init()
{
    if (!engine::Layer::init()) return false;
    // The bindings reach their widgets through m_Holder, so it has to exist before the layout is
    // bound.
    m_Holder = CliqueSoulItemProObj::create();
    return true;
}

void CliqueSoulItem::updateMessage(int index)
{
    m_Index = index;
    CliqueSceneManager::shareManager()->getCliqueSoulBLL()->updateItemMessage(index, m_Holder);
}

void CliqueSoulItem::onSoulButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    CliqueSceneManager* screens = CliqueSceneManager::shareManager();
    // The dialog is opened first because the next call fills the one that is showing.
    screens->showCliqueSoulPartSoul();
    screens->updateCliqueSoulPartMsg(m_Index);
}

const engine::LayoutBindingTable& CliqueSoulItem::layoutBindings() const
{
    using T = CliqueSoulItem;
    using H = CliqueSoulItemProObj;
    // Built on the first call and shared by every row; both buttons lead to one handler.
    static const auto table = bindCliqueSoulWidgets(engine::LayoutBindings<T>(), &T::m_Holder)
                                  .member("m_Contribution", &T::m_Holder, &H::m_Contribution)
                                  .control("onSoulButton", &T::onSoulButton)
                                  .control("onNotOpenButton", &T::onSoulButton);
    return table;
}

CliqueSoulItemLoader* CliqueSoulItemLoader::loader()
{
    return engine::createAutoreleased<CliqueSoulItemLoader>();
}

CliqueSoulItem* CliqueSoulItemLoader::load()
{
    return LayoutLoader::load<CliqueSoulItem>(loader());
}
