/*
 * The request type given to ArenaRequestTips is what sets this dialog apart; the base class
 * supplies the rest of its behaviour, and the loader builds it from its layout.
 */
#include "Scene/Arena/BuyFightCountTips.h"

#include "AppShell/LayoutLoader.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include "ArenaService.pb.h"

BuyFightCountTips::BuyFightCountTips()
    : ArenaRequestTips(ArenaEnum_ArenaRequestType_BUY_FIGHT_COUNT)
{
}

BuyFightCountTips* BuyFightCountTips::create()
{
    return engine::createAutoreleased<BuyFightCountTips>();
}

const engine::LayoutBindingTable& BuyFightCountTips::layoutBindings() const
{
    // Built on the first call and then shared by every instance of this class.
    static const auto table = sharedBindings<BuyFightCountTips>();
    return table;
}

BuyFightCountTipsLoader* BuyFightCountTipsLoader::loader()
{
    return engine::createAutoreleased<BuyFightCountTipsLoader>();
}

BuyFightCountTips* BuyFightCountTipsLoader::load()
{
    return LayoutLoader::load<BuyFightCountTips>(loader());
}
