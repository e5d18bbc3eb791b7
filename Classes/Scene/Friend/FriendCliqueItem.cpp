/*
 * Creates the guild tab's row and loads it from its layout through its own loader; the row's
 * behaviour is inherited from CliqueMemberItem.
 */
#include "Scene/Friend/FriendCliqueItem.h"

#include "AppShell/LayoutLoader.h"

FriendCliqueItem* FriendCliqueItem::create()
{
    return engine::createAutoreleased<FriendCliqueItem>();
}

FriendCliqueItemNodeLoader* FriendCliqueItemNodeLoader::loader()
{
    return engine::createAutoreleased<FriendCliqueItemNodeLoader>();
}

FriendCliqueItem* FriendCliqueItemNodeLoader::load()
{
    return LayoutLoader::load<FriendCliqueItem>(loader());
}
