/*
 * Shows one VIP level as a row and carries out the presses on it and on its extension.
 * updateItemInfo copies what the presses need from the VipInfo, such as the reasons and the item
 * id, and opens or closes the extension. A press then shows a reason, asks for the charge list or
 * asks for a gift; m_RechargeAsked and m_PendingRequest record which, so the reply can be told
 * apart. After a gift is drawn the row changes the shared gift data and has the screen rebuild the
 * list, which may free the row itself.
 */
#include "Scene/GameMall/VipListItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/VipInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/GameMall/VIPLayer.h"
#include "Scene/GameMall/VipListExtItem.h"

#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "VipService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr int kRowButtonPriority = -129;
const engine::Point kExtensionPlace(0.0f, -10.0f);
constexpr const char* kButtonBackground = "Texture/NEW/button_back_05.png";
constexpr const char* kButtonFont = "Helvetica";
constexpr float kButtonFontSize = 20.0f;
const engine::Size kButtonSize(100.0f, 51.0f);
// What the row button's handler replaces: every event the layout may have bound it to.
constexpr unsigned int kEveryControlEvent = 0x1FF;
// The reason a drawn level gift gives from then on.
constexpr const char* kDrawnReason = "已经领取";

struct ButtonLook {
    const char* titleKey;
    bool zoom;
};

// The first matching line: a state that can be drawn, one already drawn, a level below the
// player's, one above, and the player's own level that cannot be drawn.
ButtonLook buttonLookFor(int state, int rowLevel, int playerLevel)
{
    if (state == VipEnum_IsCanDraw_CAN) return {"VipListItem_Button_One", true};
    if (state == VipEnum_IsCanDraw_HASDRAW) return {"VipListItem_Button_One", false};
    if (rowLevel < playerLevel) return {"VipListItem_Button_One", false};
    if (rowLevel > playerLevel) return {"VipListItem_Button_Two", true};
    return {"VipListItem_Button_One", false};
}

} // namespace

VipListItem* VipListItem::create()
{
    return engine::createAutoreleased<VipListItem>();
}

void VipListItem::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Each row loads its own extension and keeps it hidden until updateItemInfo opens it. A row
    // whose extension does not load still works, as the later uses test for null.
    m_Extension = VipListExtItemNodeLoader::load();
    if (m_Extension) {
        m_Extension->setVisible(false);
        // Anchored at its top left corner, so it hangs down from the row's origin, starting 10
        // below it.
        m_Extension->setAnchorPoint(engine::Point(0.0f, 1.0f));
        m_Extension->setPosition(kExtensionPlace);
        addChild(m_Extension);
    }
    m_ItemIndex = -1;
    if (mButton) mButton->setTouchPriority(kRowButtonPriority);
    // The box is a control used as a picture here; disabled, it takes no presses.
    if (m_BoxImage) m_BoxImage->setEnabled(false);
}

void VipListItem::updateItemInfo(VipInfo* info, int index, bool expanded)
{
    if (!info) return;
    if (mTitle) mTitle->setString(info->title.c_str());
    m_VipLevel = info->vipLevel;
    m_RowReason = info->canNotGetReason;
    if (VipExitInfo* gift = info->getGiftAt(0)) {
        // This is the gift object held by the VipInfo and not a copy, so what onGiftReply changes
        // in it is still there when the list is rebuilt. The reason below is a copy made at the
        // time of the fill.
        m_FirstGift = gift;
        m_GiftReason = gift->canNotGetReason;
    }
    if (m_HeroHead) m_HeroHead->setDisplayFrame(ToolsUtil::createSpriteFromPng(info->spriteId)->displayFrame());
    const int playerLevel = m_VipSceneLayer ? m_VipSceneLayer->getUserVipLevel() : 0;
    if (mButton) changeButtonStatue(info->isCanDraw, m_VipLevel, playerLevel, mButton);
    if (m_BoxImage) changeBoxImage(info, m_BoxImage);
    m_VipItemId = info->id;
    if (m_Extension) {
        // A row fresh from the loader has its extension hidden, so an expanded one takes this
        // branch. The extension is filled only here; collapsed rows never lay out their gifts.
        if (expanded && !m_Extension->isVisible()) {
            engine::log("[VipListItem] updateItemInfo, open expand item[%d]", index);
            // The extension hangs below the row's origin, so the row moves up into the taller cell.
            setPosition(engine::Point(0.0f, m_Extension->getContentSize().height));
            m_Extension->setVisible(true);
            m_Extension->updateItemInfo(info, index, this);
        } else if (m_Extension->isVisible()) {
            engine::log("[VIPLayer] updateItemInfo, close expand item[%d]", index);
            m_Extension->setVisible(false);
            setPosition(engine::Point(0.0f, 0.0f));
        }
    }
    m_ItemIndex = index;
}

// Builds the button's content anew for the given state and then attaches the handler again. The
// size, zoom and priority are set after the button is initialised, so that they apply to the new
// content.
void VipListItem::changeButtonStatue(int state, int rowLevel, int playerLevel, engine::ControlButton* button)
{
    const ButtonLook look = buttonLookFor(state, rowLevel, playerLevel);
    const std::string title = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(look.titleKey);
    engine::Label* label = engine::Label::create(title.c_str(), kButtonFont, kButtonFontSize);
    if (label) label->setColor(engine::Color3B(255, 215, 53));
    engine::NineSliceSprite* background = engine::NineSliceSprite::create(kButtonBackground);
    if (!background) background = engine::NineSliceSprite::create();
    // The earlier label and background go first, or they would remain under the new ones.
    button->removeAllChildren();
    button->initWithLabelAndBackgroundSprite(label, background);
    button->setAdjustBackgroundImage(false);
    button->setPreferredSize(kButtonSize);
    button->setZoomOnTouchDown(look.zoom);
    button->setTouchPriority(kRowButtonPriority);
    // The layout binds onButtonPressed as well, and an earlier fill may have done so. Clearing
    // every event first keeps one press from running the handler twice.
    button->removeTargetWithActionForControlEvents(this, nullptr, kEveryControlEvent);
    button->addTargetWithActionForControlEvents(this, engine::controlSelector(&VipListItem::onButtonPressed),
                                                engine::kControlEventTouchDown);
}

// This only hides the box and never shows it again, so it relies on a fresh row whose box the
// layout made visible.
void VipListItem::changeBoxImage(VipInfo* info, engine::ControlButton* box)
{
    const VipExitInfo* first = info->getGiftAt(0);
    if (!first || first->isCanDraw != VipEnum_IsCanDraw_CAN) box->setVisible(false);
}

void VipListItem::onButtonPressed(engine::Ref*, unsigned int)
{
    const int playerLevel = m_VipSceneLayer ? m_VipSceneLayer->getUserVipLevel() : 0;
    // The level is tested before the reason: a level 7 row leads a level 5 player to recharging
    // even when it also carries a reason. Only rows up to the player's level can go on to ask for
    // the daily gift.
    if (m_VipLevel > playerLevel) {
        ScenesManager::shareManage()->showLoading("...");
        m_RechargeAsked = true;
        HttpConnectManager::shareConnectManager()->sendChargeListRequest(this);
        return;
    }
    if (!m_RowReason.empty()) {
        toastOverScreen(m_RowReason);
        return;
    }
    // Recorded before sending, because onGiftReply treats the level gift differently from the
    // daily one.
    m_PendingRequest = kDailyGift;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendVipListRequest(this, VipEnum_VipRequestType_GET_VIP_DAILY_GIFT, m_VipItemId);
}

// Handles the extension's button, which VipListExtItem::updateItemInfo points at this row. It has
// no level test; only a reason stops the request.
void VipListItem::onButtonPressed2(engine::Ref*, unsigned int)
{
    if (!m_GiftReason.empty()) {
        toastOverScreen(m_GiftReason);
        return;
    }
    m_PendingRequest = kLevelGift;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendVipListRequest(this, VipEnum_VipRequestType_GET_VIP_LEVEL_GIFT, m_VipItemId);
}

void VipListItem::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // The recharge flag is tested first, because m_PendingRequest keeps the kind of the last gift
    // request and is not reset. Clearing the flag makes it count for one reply.
    if (m_RechargeAsked) {
        m_RechargeAsked = false;
        // The command is checked too: a reply of another service is no charge list, whatever
        // it may decode as.
        ScenesManager::shareManage()->showChargeSceneForReply(header, std::move(content));
        return;
    }
    if (m_PendingRequest == kDailyGift || m_PendingRequest == kLevelGift) onGiftReply(header, content);
}

void VipListItem::onGiftReply(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_VipService, header)) return;
    std::string reason;
    // A refused gift shows the decoded reason and changes nothing, so the row can be pressed
    // again.
    if (!GameDataManager::shareManager()->decodeVipGetAwardData(content, &reason)) {
        toastOverScreen(reason);
        return;
    }
    if (m_PendingRequest == kLevelGift && m_FirstGift) {
        m_FirstGift->isCanDraw = VipEnum_IsCanDraw_HASDRAW;
        // The press handler reads m_GiftReason, which was copied at the fill. The new text takes
        // effect when the rebuilt row copies it from the gift.
        m_FirstGift->canNotGetReason = kDrawnReason;
        if (m_Extension) m_Extension->changeButtonStatue(m_FirstGift);
    }
    // The redraw rebuilds the rows and may free this one: from here on only the screen and locals.
    VIPLayer* screen = m_VipSceneLayer;
    const int index = m_ItemIndex;
    // Without a screen there is neither a list to redraw nor a place for the success message.
    if (!screen) return;
    screen->updateIndex(index);
    const std::string success = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("Common_Success_Message");
    PopTipsView::showPopMessage(screen, success.c_str());
}

void VipListItem::onExecuteHttpError(int code, const char* text)
{
    engine::log("Get Vip list Error code:%d, Msg:%s", code, text ? text : "");
    ScenesManager::shareManage()->dimissLoading();
    // Cleared on failure too; otherwise the reply to the next gift request would be taken for a
    // charge list.
    m_RechargeAsked = false;
    if (text) toastOverScreen(text);
}

// The message is given to the screen and not to the row, which a redraw may remove.
void VipListItem::toastOverScreen(const std::string& text)
{
    PopTipsView::showPopMessage(m_VipSceneLayer, text.c_str());
}

// A redraw can take the row off the stage while its request is still out. Withdrawing the delegate
// here keeps the reply from reaching a row that is gone.
void VipListItem::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Node::onExit();
}

// The binding of onButtonPressed holds only until the first fill, when changeButtonStatue replaces
// it.
const engine::LayoutBindingTable& VipListItem::layoutBindings() const
{
    using T = VipListItem;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("mTitle", &T::mTitle)
                                  .member("m_BoxImage", &T::m_BoxImage)
                                  .member("mButton", &T::mButton)
                                  .member("m_HeroHead", &T::m_HeroHead)
                                  .control("onButtonPressed", &T::onButtonPressed);
    return table;
}

VipListItemNodeLoader* VipListItemNodeLoader::loader()
{
    return engine::createAutoreleased<VipListItemNodeLoader>();
}

// The result is null when the layout does not load, and VIPLayer::tableCellAtIndex then leaves the
// cell empty.
VipListItem* VipListItemNodeLoader::load()
{
    return LayoutLoader::load<VipListItem>(loader());
}
