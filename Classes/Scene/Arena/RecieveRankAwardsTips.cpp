/*
 * Like the other request dialogs, this one hands its request type to ArenaRequestTips and leaves
 * the sending to that base. What it adds is one label binding for its text.
 */
#include "Scene/Arena/RecieveRankAwardsTips.h"

#include "AppShell/LayoutLoader.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include "ArenaService.pb.h"

RecieveRankAwardsTips::RecieveRankAwardsTips()
    : ArenaRequestTips(ArenaEnum_ArenaRequestType_RECEIVE_RANK_AWARD)
{
}

RecieveRankAwardsTips* RecieveRankAwardsTips::create()
{
    return engine::createAutoreleased<RecieveRankAwardsTips>();
}

const engine::LayoutBindingTable& RecieveRankAwardsTips::layoutBindings() const
{
    using T = RecieveRankAwardsTips;
    // Extends the bindings common to the request dialogs with the label. The label is only bound
    // here, never written, so it shows the text from the layout.
    static const auto table = sharedBindings<T>().member("m_Content", &T::m_Content);
    return table;
}

RecieveRankAwardsTipsLoader* RecieveRankAwardsTipsLoader::loader()
{
    return engine::createAutoreleased<RecieveRankAwardsTipsLoader>();
}

RecieveRankAwardsTips* RecieveRankAwardsTipsLoader::load()
{
    return LayoutLoader::load<RecieveRankAwardsTips>(loader());
}
