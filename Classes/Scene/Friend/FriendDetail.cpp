/*
 * Supplies what FriendCardScreen leaves open for its two variants, friends and blacklist: the card
 * class, the cell size, the list type and the page request. The base class drives the table and
 * calls these hooks.
 */
#include "Scene/Friend/FriendDetail.h"

#include "Net/HttpConnectManager.h"
#include "Scene/Friend/FriendDetailItem.h"

#include "FriendService.pb.h"

namespace {

// A card of either kind from its own loader, filled for the index on the table.
template <class Card>
void fill(engine::Node* node, int index, CUITableView* table)
{
    // A null node or a card of another class is left unfilled.
    auto* card = dynamic_cast<Card*>(node);
    if (!card) return;
    card->updateTitleAtIndex(index);
    // The card later reaches its screen through this table, when displayNextCell reloads it.
    card->setCardTable(table);
}

} // namespace

FriendDetail* FriendDetail::create()
{
    return engine::createAutoreleased<FriendDetail>();
}

engine::Size FriendDetail::cellSizeForTable(CUITableView*)
{
    return engine::Size(480.0f, 720.0f);
}

engine::Node* FriendDetail::makeCard()
{
    return FriendDetailItemLoader::load();
}

void FriendDetail::fillCard(engine::Node* card, int index, CUITableView* table)
{
    fill<FriendDetailItem>(card, index, table);
}

FriendEnum_FriendRequestType FriendDetail::listType() const
{
    return FriendEnum_FriendRequestType_LIST;
}

void FriendDetail::sendPageRequest(int pageNo)
{
    // The screen itself is the delegate, so pages are answered by FriendCardScreen's handler, not
    // by a card's.
    HttpConnectManager::shareConnectManager()->sendFriendListRequest(this, pageNo);
}

BlackListDetail* BlackListDetail::create()
{
    return engine::createAutoreleased<BlackListDetail>();
}

engine::Size BlackListDetail::cellSizeForTable(CUITableView*)
{
    // Only the height differs; the width must stay equal to the 480 per card that the paging limit
    // counts with.
    return engine::Size(480.0f, 608.0f);
}

engine::Node* BlackListDetail::makeCard()
{
    return BlackListDetailItemLoader::load();
}

void BlackListDetail::fillCard(engine::Node* card, int index, CUITableView* table)
{
    fill<BlackListDetailItem>(card, index, table);
}

FriendEnum_FriendRequestType BlackListDetail::listType() const
{
    return FriendEnum_FriendRequestType_BLACKLIST_INDEX;
}

void BlackListDetail::sendPageRequest(int pageNo)
{
    HttpConnectManager::shareConnectManager()->sendFriendBlackListRequest(this, pageNo);
}
