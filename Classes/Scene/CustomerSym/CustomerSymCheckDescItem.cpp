/*
 * Builds one chat message as a node whose origin is the top of the row, with its parts hanging
 * below at negative y. updateMessage looks the message up by row, the sender's type picks the
 * staff or the player look, and both ways end in createBubble, which stacks the text, time, button
 * and separator and adds up their heights. The sum lands in m_Height, which updateMessage then
 * uses to lift the bubble so that it fills the item from y 0 upwards. The size is zero until a
 * first bubble has been built.
 */
#include "Scene/CustomerSym/CustomerSymCheckDescItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/MusicUtil.h"
#include "Business/CustomerSymBLL/CustomerSymShared.h"
#include "Data/CustomerSymData.h"
#include "Data/GameDataManager.h"

#include "engine/base/Log.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include "CustomerServiceSystemService.pb.h"

namespace {

constexpr const char* kFont = "helvetica";
constexpr float kFontSize = 18.0f;
// Keys of the speaker names, looked up when a bubble is built; kAddAskTitle, by contrast, is the
// shown text itself.
constexpr const char* kStaffName = "CustomerSym_Check_Desc_Item_GM_Nick";
constexpr const char* kPlayerName = "CustomerSym_Check_Desc_Item_User_Nick";
constexpr const char* kAddAskTitle = "追问";
constexpr const char* kButtonNormal = "Texture/NEW/button_back_01.png";
constexpr const char* kButtonLit = "Texture/NEW/button_back_01_GL.png";
constexpr const char* kButtonDimmed = "Texture/NEW/button_back_01_AN.png";
const engine::Size kButtonSize(70.0f, 40.0f);
constexpr float kButtonRight = 335.0f;
constexpr float kMargin = 5.0f;
constexpr float kTextGap = 20.0f;
const engine::Size kSeparatorSize(310.0f, 2.0f);
constexpr float kSeparatorLeft = 10.0f;
constexpr float kBottomSpace = 10.0f;

// The place is the label's top left corner, so a y of minus the height above puts it right below
// what is there. Null, with nothing added, when the label cannot be made.
engine::Label* bubbleLabel(engine::Node* bubble, const std::string& text, const engine::Point& place,
                           const engine::Color3B& colour)
{
    engine::Label* label = engine::Label::create(text.c_str(), kFont, kFontSize);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Point(0.0f, 1.0f));
    label->setPosition(place);
    label->setColor(colour);
    bubble->addChild(label);
    return label;
}

float heightOf(const engine::Node* node)
{
    return node ? node->getContentSize().height : 0.0f;
}

} // namespace

CustomerSymCheckDescItem* CustomerSymCheckDescItem::create()
{
    return engine::createAutoreleased<CustomerSymCheckDescItem>();
}

void CustomerSymCheckDescItem::updateMessage(int row)
{
    // Built before the old bubble is removed, since a null result must leave that one in place,
    // and before the position is set, since the build sets m_Height.
    engine::Node* bubble = createDescItemNode(row);
    if (!bubble) return;
    removeAllChildren();
    bubble->setPosition(engine::Point(0.0f, m_Height));
    addChild(bubble);
}

engine::Node* CustomerSymCheckDescItem::createDescItemNode(int row)
{
    const CustomerSymData* record = CustomerSymShared::messageAt(row);
    if (!record) return nullptr;
    // Any sender type but USER is shown as staff.
    return record->userType != CustomerServiceSystemEnum_UserType_USER ? createDescItemNodeByGm(*record)
                                                                        : createDescItemNodeByUser(*record);
}

engine::Node* CustomerSymCheckDescItem::createDescItemNodeByGm(const CustomerSymData& record)
{
    return createBubble(record, Speaker::Staff);
}

engine::Node* CustomerSymCheckDescItem::createDescItemNodeByUser(const CustomerSymData& record)
{
    return createBubble(record, Speaker::Player);
}

engine::Node* CustomerSymCheckDescItem::createBubble(const CustomerSymData& record, Speaker speaker)
{
    engine::Node* bubble = engine::Node::create();
    if (!bubble) return nullptr;
    const std::string name = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(
        speaker == Speaker::Staff ? kStaffName : kPlayerName);
    engine::Label* nameLabel = bubbleLabel(bubble, name, engine::Point(kMargin, 0.0f), engine::Color3B(255, 0, 0));
    const float nameWidth = nameLabel ? nameLabel->getContentSize().width : 0.0f;

    // With a name 60 wide the text wraps at 340 - 60 - 20 = 260, starts at x 70 and so ends by
    // 330, 10 short of the bubble's right edge.
    engine::Label* text = engine::Label::create(record.content.c_str(), kFont, kFontSize,
                                                engine::Size(kWidth - nameWidth - kTextGap, 0.0f),
                                                engine::TextAlignment::Left);
    if (text) {
        text->setAnchorPoint(engine::Point(0.0f, 1.0f));
        text->setPosition(engine::Point(kMargin + nameWidth + kMargin, 0.0f));
        bubble->addChild(text);
    }
    const float textHeight = heightOf(text);
    engine::Label* time =
        bubbleLabel(bubble, record.datetime, engine::Point(kMargin, -textHeight), engine::Color3B(0, 255, 0));
    const float labelsHeight = textHeight + heightOf(time);

    const bool answerable = speaker == Speaker::Staff && record.ask == CustomerServiceSystemEnum_Ask_ABLE;
    float buttonSpace = 0.0f;
    if (answerable) {
        engine::Label* title = engine::Label::create(kAddAskTitle, kFont, kFontSize);
        if (title) title->setColor(engine::Color3B(255, 255, 0));
        engine::ControlButton* button = engine::ControlButton::create(title, engine::NineSliceSprite::create(kButtonNormal));
        if (button) {
            button->setBackgroundSpriteForState(engine::NineSliceSprite::create(kButtonLit), engine::kControlStateHighlighted);
            button->setBackgroundSpriteForState(engine::NineSliceSprite::create(kButtonDimmed), engine::kControlStateDisabled);
            button->setPreferredSize(kButtonSize);
            button->setAnchorPoint(engine::Point(1.0f, 1.0f));
            button->setPosition(engine::Point(kButtonRight, -labelsHeight));
            // The target is this item and not the bubble, so a bubble belongs under the item that
            // built it.
            button->addTargetWithActionForControlEvents(
                this, engine::controlSelector(&CustomerSymCheckDescItem::onAddAskButton), engine::kControlEventTouchDown);
            bubble->addChild(button);
        }
        // Taken for every answerable message, even when no button could be made, so that the
        // height and the separator's place rest on the same condition.
        buttonSpace = kButtonSize.height + kMargin;
    }

    engine::ColorLayer* separator =
        engine::ColorLayer::create(engine::Color4B(0, 255, 255, 180), kSeparatorSize.width, kSeparatorSize.height);
    if (separator) {
        // With labels 60 high the separator lies at -65 and the height is 70; with a button it
        // lies at -(60 + 40 + 5) = -105 and the height is 60 + 10 + 45 = 115. A change to one sum
        // needs the same change in the other.
        separator->setPosition(engine::Point(kSeparatorLeft, -(labelsHeight + (answerable ? kButtonSize.height : 0.0f) + kMargin)));
        bubble->addChild(separator);
    }
    m_Width = kWidth;
    m_Height = labelsHeight + kBottomSpace + buttonSpace;
    return bubble;
}

void CustomerSymCheckDescItem::onAddAskButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    engine::log("CustomerSymCheckDescItem [onAddAskButton]");
}
