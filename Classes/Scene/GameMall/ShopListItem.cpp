/*
 * Builds a category tab around a single button that init creates and the other methods reuse. init
 * must have succeeded first, since updateItemInfo and setButtonHightLight use the button
 * unchecked; after that updateItemInfo can run again to dress the same button for another index.
 */
#include "Scene/GameMall/ShopListItem.h"

#include "Data/GameDataManager.h"
#include "Data/MallData.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include <string>

namespace {

constexpr const char* kNormalBackground = "Texture/NEW/TP_ShangCheng_19.png";
constexpr const char* kLitBackground = "Texture/NEW/TP_ShangCheng_19_GL.png";
constexpr const char* kTitleFont = "helvetica-Bold";
constexpr float kTitleFontSize = 22.0f;
const engine::Size kTabSize(75.0f, 75.0f);

} // namespace

ShopListItem* ShopListItem::create()
{
    return engine::createAutoreleased<ShopListItem>();
}

bool ShopListItem::init()
{
    if (!engine::Node::init()) return false;
    m_Button = engine::ControlButton::create();
    if (!m_Button) return false;
    addChild(m_Button);
    return true;
}

void ShopListItem::updateItemInfo(int index)
{
    const GameShopItem* category = GameDataManager::shareManager()->getMallData()->getShopItemAt(index);
    const std::string title = category ? category->title : std::string();
    engine::Label* caption = engine::Label::create(title.c_str(), kTitleFont, kTitleFontSize);
    caption->setColor(engine::Color3B(255, 255, 255));
    // The button is initialised again on each update, so the old caption and backgrounds go first,
    // or they could pile up under the new ones.
    m_Button->removeAllChildren();
    m_Button->initWithLabelAndBackgroundSprite(caption, engine::NineSliceSprite::create(kNormalBackground));
    // Size, anchor and touch are set after the button's init call, which may put back its own
    // defaults.
    m_Button->setPreferredSize(kTabSize);
    m_Button->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_Button->setTouchEnabled(false);
    if (engine::NineSliceSprite* lit = engine::NineSliceSprite::create(kLitBackground)) {
        m_Button->setBackgroundSpriteForState(lit, engine::kControlStateHighlighted);
    }
}

void ShopListItem::setButtonHightLight(bool lit)
{
    m_Button->setHighlighted(lit);
}
