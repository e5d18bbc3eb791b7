/*
 * Shows one message in a pop-up and runs its delete. The row index is the shared state:
 * updateDetailInfoAtIndex stores it, and shownMessage looks the message up from it again on each
 * use. A delete sets a code that a subclass can test when the reply comes, before it passes the
 * reply to handleDeleteReply.
 */
#include "Scene/Message/MessageNoticeLayer.h"

#include "AppShell/MusicUtil.h"
#include "AppShell/StringUtil.h"
#include "Data/MessageData.h"
#include "Scene/Message/MessageScene.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

#include <string>

void MessageNoticeLayer::updateDetailInfoAtIndex(int index)
{
    // Stored before the lookup, because shownMessage reads it.
    messageIndex = index;
    const GameMessage* message = shownMessage();
    if (!message) return;
    if (m_Title) m_Title->setString(message->title.c_str());
    if (m_Content) m_Content->setString(message->content.c_str());
    if (m_Sender) m_Sender->setString(message->sender.c_str());
    std::string time;
    StringUtil::getTimeString(message->time, time);
    if (m_Time) m_Time->setString(time.c_str());
}

GameMessage* MessageNoticeLayer::shownMessage() const
{
    return messageData->getMessageAt(messageIndex);
}

void MessageNoticeLayer::onDeletePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const GameMessage* message = shownMessage();
    if (!message) return;
    pendingRequest = deleteCode;
    sendDelete(message);
}

void MessageNoticeLayer::onMenuItemCloseClicked(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    closeOnNextFrame();
}

void MessageNoticeLayer::handleDeleteReply(std::string content)
{
    // A reply that is not accepted leaves the offset unchanged and the pop-up open.
    if (!takeDeleteReply(std::move(content))) return;
    messageData->listOffset += MessageScene::kRowHeight;
    closeOnNextFrame();
}
