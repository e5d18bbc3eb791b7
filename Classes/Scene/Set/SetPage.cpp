#include "Scene/Set/SetPage.h"

#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr const char* kBoxImage = "Texture/NEW/UI_DL_ShuRuKuang.png";
constexpr int kBoxZOrder = 2;

} // namespace

void SetPage::onReturnMenuItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    if (m_Shown == Shown::AsSubLayer) {
        ScenesManager::shareManage()->removeSubLayer(this);
    } else if (getParent()) {
        removeFromParent();
    }
}

void SetPage::onEnter()
{
    SubLayer::onEnter();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void SetPage::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    for (engine::TouchDelegate* item : raisedItems()) {
        if (item) dispatcher.setPriority(getTouchPriority() - 1, item);
    }
}

void SetPage::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

CUIEditBox* SetPage::addEditBox(const engine::Size& size, const engine::Node* place, Masking masking)
{
    if (!place) return nullptr;
    engine::Sprite* picture = engine::Sprite::create(kBoxImage);
    engine::NineSliceSprite* background =
        picture ? engine::NineSliceSprite::createWithSpriteFrame(picture->displayFrame()) : nullptr;
    CUIEditBox* box = background ? CUIEditBox::create(size, background) : nullptr;
    if (!box) return nullptr;
    box->setAnchorPoint(engine::Point(0.0f, 0.5f));
    box->setPosition(place->getPosition());
    box->setInputMode(kEditBoxInputModeAny);
    if (masking == Masking::Masked) box->setInputFlag(kEditBoxInputFlagPassword);
    addChild(box, kBoxZOrder);
    return box;
}
