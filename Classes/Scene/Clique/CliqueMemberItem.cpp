/*
 * Builds a display-only member row from its layout and fills it from the shared member list by
 * index, handing the labels and sprite that layoutBindings names to CliqueMemberRow::fill.
 */
#include "Scene/Clique/CliqueMemberItem.h"

#include "AppShell/LayoutLoader.h"
#include "Data/CliqueUserData.h"
#include "Scene/Clique/CliqueMemberRow.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

CliqueMemberItem* CliqueMemberItem::create()
{
    return engine::createAutoreleased<CliqueMemberItem>();
}

void CliqueMemberItem::updateItemInfo(int index)
{
    // Nothing of the member is kept here, so a changed list shows only after another call or in a
    // new row.
    if (const CliqueMember* member = CliqueMemberRow::memberAt(index)) {
        CliqueMemberRow::fill(*member, m_Nick, m_Level, m_Power, m_Contribution, m_Sprite);
    }
}

const engine::LayoutBindingTable& CliqueMemberItem::layoutBindings() const
{
    using T = CliqueMemberItem;
    // Built on the first call and shared by all rows, since it holds member pointers and no
    // instance.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Nick", &T::m_Nick)
                                  .member("m_Level", &T::m_Level)
                                  .member("m_Power", &T::m_Power)
                                  .member("m_Contribution", &T::m_Contribution)
                                  .member("m_Sprite", &T::m_Sprite);
    return table;
}

CliqueMemberItemNodeLoader* CliqueMemberItemNodeLoader::loader()
{
    return engine::createAutoreleased<CliqueMemberItemNodeLoader>();
}

CliqueMemberItem* CliqueMemberItemNodeLoader::load()
{
    return LayoutLoader::load<CliqueMemberItem>(loader());
}
