/*
 * Builds one chat row from a bubble picture and labels, then refills and lays it out for each
 * record it is given. init creates the parts once and leaves the row hidden; the update methods
 * fill, measure, place and show it. They use the parts without testing them, so a row must have
 * passed init first. Height follows the bubble and the channel tag, not the length of the message.
 */
#include "Scene/Chat/ChatListItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/StringUtil.h"
#include "Data/ChatData.h"
#include "Data/GameChat.h"
#include "Data/GameDataManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/OneLineLabelText.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "chatService.pb.h"

#include <string>

namespace {

constexpr const char* kFont = "helvetica";
constexpr float kFontSize = 18.0f;
constexpr float kTimeFontSize = 16.0f;
// Fixed size of the message label, whatever the length of the text.
const engine::Size kContentBox(430.0f, 80.0f);
constexpr float kTagLeft = 10.0f;
constexpr float kTimeGap = 8.0f;
// The bubble keeps 5 points clear of the chat table's scroll bar along the row's right edge.
constexpr float kBubbleRight = CUITableView::kScrollBarWidth + 5.0f;
constexpr float kContentLeft = 30.0f;
constexpr float kContentBelowTop = 8.0f;
constexpr float kTagGap = 2.0f;
const engine::Color3B kNickColour(221, 151, 0);
const engine::Color3B kContentColour(255, 255, 255);
const engine::Color3B kTimeColour(0, 255, 0);

struct ChannelTag {
    const char* key;
    engine::Color3B colour;
};

// An unlisted type gets a null key, which updateChatFor turns into an empty white tag without
// asking the text data.
ChannelTag tagOf(std::int32_t chatType)
{
    switch (chatType) {
    case ChatEnum_ChatType_Clique: return {"Chat_PART", engine::Color3B(251, 254, 0)};
    case ChatEnum_ChatType_Public: return {"Chat_WORLD", engine::Color3B(126, 255, 0)};
    case ChatEnum_ChatType_Top: return {"Chat_TOP", engine::Color3B(0, 255, 168)};
    default: return {nullptr, engine::Color3B(255, 255, 255)};
    }
}

engine::Label* leftLabel(float fontSize)
{
    engine::Label* label = engine::Label::create("", kFont, fontSize);
    if (!label) return nullptr;
    label->setHorizontalAlignment(engine::TextAlignment::Left);
    // Anchored at the middle of the left edge, so a longer text grows to the right and positions
    // give where it starts.
    label->setAnchorPoint(engine::Point(0.0f, 0.5f));
    return label;
}

} // namespace

ChatListItem* ChatListItem::create()
{
    return engine::createAutoreleased<ChatListItem>();
}

bool ChatListItem::init()
{
    if (!engine::Node::init()) return false;
    m_Container = engine::Layer::create();
    m_Bubble = engine::Sprite::create(kBubbleImage);
    m_ChannelTag = engine::Label::create("", kFont, kFontSize);
    m_NickName = leftLabel(kFontSize);
    m_Time = leftLabel(kTimeFontSize);
    m_Content = engine::Label::create("", kFont, kFontSize, kContentBox, engine::TextAlignment::Left);
    // One missing part fails the whole row, which is what lets the other methods skip null tests.
    if (!m_Container || !m_Bubble || !m_ChannelTag || !m_NickName || !m_Time || !m_Content) return false;
    // Top centre anchor: positions below give the bubble's middle in x and its upper edge in y.
    m_Bubble->setAnchorPoint(engine::Point(0.5f, 1.0f));
    m_Content->setContentSize(kContentBox);
    m_Content->setAnchorPoint(engine::Point(0.0f, 1.0f));
    m_Container->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_Container->setPosition(engine::Point(0.0f, 0.0f));
    for (engine::Node* child : {static_cast<engine::Node*>(m_Bubble), static_cast<engine::Node*>(m_ChannelTag),
                                static_cast<engine::Node*>(m_NickName), static_cast<engine::Node*>(m_Time),
                                static_cast<engine::Node*>(m_Content)}) {
        m_Container->addChild(child);
    }
    addChild(m_Container);
    setVisible(false);
    return true;
}

void ChatListItem::updateChatAtIndex(int index)
{
    updateChatFor(ChatData::getChatData()->getGameChatByIndex(index));
}

void ChatListItem::updateChatFor(const GameChat* record)
{
    // Without a record the row keeps its former texts and visibility.
    if (!record) return;
    m_Content->setString(record->content.c_str());
    const ChannelTag tag = tagOf(record->chatType);
    const std::string tagText =
        tag.key ? GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(tag.key) : std::string();
    m_ChannelTag->setString(tagText.c_str());
    m_ChannelTag->setColor(tag.colour);
    m_NickName->setColor(kNickColour);
    m_Content->setColor(kContentColour);
    std::string time;
    StringUtil::getChatTimeString(record->time, time);
    m_Time->setString(time.c_str());
    m_Time->setColor(kTimeColour);
    m_Time->setVisible(false);

    const engine::Size bubble = m_Bubble->getContentSize();
    // Measured only after the tag text is set, because the name's position and the row height
    // depend on it.
    const engine::Size tagSize = m_ChannelTag->getContentSize();
    // A player's name stays on its row, beside the channel tag.
    OneLineLabelText::set(m_NickName, record->nickName, kContainerWidth - tagSize.width - kTagLeft - kBubbleRight);
    // With a bubble 100 high and a tag 20 high the row is 122 high: the bubble fills 0 to 100, and
    // the tag, centred at 112, spans 102 to 122, leaving the 2 point gap.
    const engine::Size container(kContainerWidth, bubble.height + tagSize.height + kTagGap);
    m_Container->setContentSize(container);
    setContentSize(container);
    // Puts the bubble's right edge kBubbleRight in from the row's edge. In a row 600 wide with a
    // margin of 15, a bubble 500 wide is centred at 335 and ends at 585.
    const engine::Point bubbleAt(container.width - bubble.width / 2 - kBubbleRight, bubble.height);
    m_Bubble->setPosition(bubbleAt);
    m_ChannelTag->setPosition(engine::Point(tagSize.width / 2 + kTagLeft, container.height - tagSize.height / 2));
    // Starts the name exactly at the tag's right edge: a tag 40 wide is centred at 30, ends at 50,
    // and the name begins at 50.
    const engine::Point nickAt(tagSize.width + kTagLeft, m_ChannelTag->getPosition().y);
    m_NickName->setPosition(nickAt);
    m_Time->setPosition(engine::Point(nickAt.x + m_NickName->getContentSize().width + kTimeGap, nickAt.y));
    // The label is anchored at its top left corner, so this is an inset of 30 points from the
    // bubble's left edge and 8 from its top.
    m_Content->setPosition(
        engine::Point(bubbleAt.x - bubble.width / 2 + kContentLeft, bubbleAt.y - kContentBelowTop));
    setVisible(true);
}

// Blanks the texts only; size, positions and visibility stay until the next update.
void ChatListItem::clearChat()
{
    m_ChannelTag->setString("");
    m_Content->setString("");
    m_NickName->setString("");
}
