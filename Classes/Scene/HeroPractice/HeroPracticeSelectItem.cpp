/*
 * Builds one row of the partner list from a layout and fills it on request. Loading binds the
 * layout's named nodes into a separate widget holder, and updateMessage passes that holder with a
 * list index to the shared picker logic. The row stores neither the index nor any partner data.
 */
#include "Scene/HeroPractice/HeroPracticeSelectItem.h"

#include "AppShell/LayoutLoader.h"
#include "Business/HeroPracticeBLL/HeroPracticeSelectItemProObj.h"
#include "Business/HeroPracticeBLL/HeroPracticeSelectPartnerBLL.h"
#include "Scene/HeroPractice/HeroPracticeSceneManager.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

HeroPracticeSelectItem* HeroPracticeSelectItem::create()
{
    return engine::createAutoreleased<HeroPracticeSelectItem>();
}

bool HeroPracticeSelectItem::init()
{
    if (!engine::Layer::init()) return false;
    m_Widgets = HeroPracticeSelectItemProObj::create();
    // A null holder makes init fail. The bindings below write through m_Widgets, so the holder has
    // to exist before layout nodes are bound.
    return m_Widgets;
}

void HeroPracticeSelectItem::updateMessage(int index)
{
    HeroPracticeSceneManager::shareManager()->getHeroPracticeSelectPartnerBLL()->updateItemMessage(m_Widgets, index);
}

const engine::LayoutBindingTable& HeroPracticeSelectItem::layoutBindings() const
{
    using I = HeroPracticeSelectItem;
    using W = HeroPracticeSelectItemProObj;
    // Built on the first call and shared by all rows; it stores member pointers, not addresses
    // inside one row.
    static const auto table = engine::LayoutBindings<I>()
                                  .member("m_Image", &I::m_Widgets, &W::m_Image)
                                  .member("m_Selected", &I::m_Widgets, &W::m_Selected)
                                  .member("m_GetTypeImage", &I::m_Widgets, &W::m_GetTypeImage)
                                  .member("m_Name", &I::m_Widgets, &W::m_Name)
                                  .member("m_Level", &I::m_Widgets, &W::m_Level)
                                  .member("m_Count", &I::m_Widgets, &W::m_Count);
    return table;
}

HeroPracticeSelectItemLoader* HeroPracticeSelectItemLoader::loader()
{
    return engine::createAutoreleased<HeroPracticeSelectItemLoader>();
}

HeroPracticeSelectItem* HeroPracticeSelectItemLoader::load()
{
    return LayoutLoader::load<HeroPracticeSelectItem>(loader());
}
