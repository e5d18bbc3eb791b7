/*
 * Turns a private message into one string for a table row and estimates the row's height.
 * composeText serves both: the fill passes the player's word from the data file, the measurement a
 * fixed one, so a height can be had without a row or a label. A row is filled by index and holds
 * only its label.
 */
#include "Scene/Message/MessagePrivateDetailItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/StringUtil.h"
#include "Data/GameDataManager.h"
#include "Data/MessageData.h"
#include "Data/UserInfo.h"

#include "engine/ui/Label.h"

namespace {

constexpr const char* kFont = "Helvetica-Bold";
constexpr float kFontSize = 20.0f;
const engine::Size kTextBox(350.0f, 0.0f);
// How a row names the partner, and the player when a row's height is measured.
constexpr const char* kPartnerWord = "TA";
constexpr const char* kPlayerMeasureWord = "WO";

} // namespace

MessagePrivateDetailItem* MessagePrivateDetailItem::create()
{
    return engine::createAutoreleased<MessagePrivateDetailItem>();
}

bool MessagePrivateDetailItem::init()
{
    if (!engine::Node::init()) return false;
    m_label = engine::Label::create("Area", kFont, kFontSize, kTextBox, engine::TextAlignment::Left,
                                    engine::VerticalTextAlignment::Top);
    if (!m_label) return false;
    m_label->setAnchorPoint(engine::Point(0.0f, 0.0f));
    // The row's child list keeps the label alive; m_label is a plain pointer.
    addChild(m_label);
    return true;
}

std::string MessagePrivateDetailItem::composeText(int index, const std::string& partnerWord, const std::string& playerWord)
{
    const GameMessage* message = GameDataManager::shareManager()->getMessageData()->getPrivateMessageAt(index);
    if (!message) return std::string();
    const bool fromPartner = message->senderId != GameDataManager::shareManager()->getPlayerInfo()->userId;
    std::string time;
    StringUtil::getTimeString(message->time, time);
    return "(" + time + ")" + (fromPartner ? partnerWord : playerWord) + ":" + message->content;
}

engine::Size MessagePrivateDetailItem::rowSizeAtIndex(int index)
{
    const int bytes = static_cast<int>(composeText(index, kPartnerWord, kPlayerMeasureWord).size());
    // Rounds up: 48 bytes give 1 line, 49 give 2 and so a height of 44, and an empty text still
    // gets 1. Bytes are counted, so a multi-byte character counts more than once.
    int lines = bytes / kLineBytes;
    if (lines == 0 || bytes % kLineBytes != 0) ++lines;
    return engine::Size(kRowWidth, kLineHeight * static_cast<float>(lines));
}

void MessagePrivateDetailItem::updateMessagePrivateDetailItemAtIndex(int index)
{
    // Checked here because composeText returns an empty string for a missing message, which would
    // blank the row.
    if (!GameDataManager::shareManager()->getMessageData()->getPrivateMessageAt(index)) return;
    const std::string me = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("Me");
    m_label->setString(composeText(index, kPartnerWord, me).c_str());
}

void MessagePrivateDetailItem::clearMessagePrivateDetailItem()
{
    m_label->setString("");
}
