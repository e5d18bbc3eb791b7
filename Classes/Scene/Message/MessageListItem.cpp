/*
 * Fills one row of the message list from a message record. The loader builds the row from its
 * layout, layoutBindings ties the layout's node names to the members, and updateTitleAtIndex then
 * writes the record into them. The row keeps neither index nor record, so it can be refilled for
 * another index.
 */
#include "Scene/Message/MessageListItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/StringUtil.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/MessageData.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "messageService.pb.h"

#include <string>

namespace {

const engine::Size kTitleBox(100.0f, 0.0f);

} // namespace

MessageListItem* MessageListItem::create()
{
    return engine::createAutoreleased<MessageListItem>();
}

void MessageListItem::updateTitleAtIndex(int index)
{
    const GameMessage* message = GameDataManager::shareManager()->getMessageData()->getMessageAt(index);
    // Without a record the row keeps its old contents; nothing is blanked.
    if (!message) return;
    if (m_Name) m_Name->setString(message->sender.c_str());
    if (m_Title) m_Title->setString(message->title.c_str());
    std::string time;
    StringUtil::getTimeString(message->time, time);
    if (m_Time) m_Time->setString(time.c_str());
    if (m_Handled) {
        // Set on each fill, to hidden as well as to shown, so a refilled row cannot keep the
        // previous message's mark.
        m_Handled->setVisible(message->status == MessageEnum_MessageStatus_Status_Handled
                              && message->type == MessageEnum_MessageType_Req);
    }
    engine::Sprite* envelope = ToolsUtil::createSpriteFromPath(
        message->isRead == MessageEnum_MessageIsRead_HAD_READ ? kReadEnvelope : kUnreadEnvelope);
    // The new sprite only lends its frame, so m_OpenSprite keeps its place in the layout; without
    // a frame the old envelope stays.
    if (m_OpenSprite && envelope && envelope->displayFrame()) m_OpenSprite->setDisplayFrame(envelope->displayFrame());
}

const engine::LayoutBindingTable& MessageListItem::layoutBindings() const
{
    using T = MessageListItem;
    // Member pointers name no object, so one table, built on the first call, serves each row.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Name", &T::m_Name)
                                  .member("m_Title", &T::m_Title)
                                  .member("m_Time", &T::m_Time)
                                  .member("m_Handled", &T::m_Handled)
                                  .member("m_OpenSprite", &T::m_OpenSprite);
    return table;
}

void MessageListItem::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    if (m_Title) m_Title->setDimensions(kTitleBox);
}

MessageListItemNodeLoader* MessageListItemNodeLoader::loader()
{
    return engine::createAutoreleased<MessageListItemNodeLoader>();
}

MessageListItem* MessageListItemNodeLoader::load()
{
    return LayoutLoader::load<MessageListItem>(loader());
}
