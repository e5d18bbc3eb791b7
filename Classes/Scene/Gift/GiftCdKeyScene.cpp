/*
 * Takes a typed gift code, sends it to the gift service and toasts the answer, leaving the entry
 * open. Loading a layout binds the frame, menu and button, then onNodeLoaded swaps the frame for a
 * live edit box that onSurePressed reads. The request carries this object as its receiver, so
 * onExit withdraws it from the connector. The loading overlay put up before sending is taken down
 * when a reply arrives.
 */
#include "Scene/Gift/GiftCdKeyScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/GiftDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

#include "giftService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

GiftCdKeyScene* GiftCdKeyScene::create()
{
    return engine::createAutoreleased<GiftCdKeyScene>();
}

// A missing edit box counts as an empty code, so both end in the same toast with nothing sent. The
// text is not trimmed: a code of three spaces is not empty and goes out as it is.
void GiftCdKeyScene::onSurePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const std::string code = m_CodeBox ? m_CodeBox->getText() : "";
    if (code.empty()) {
        PopTipsView::showPopMessage(nullptr, kEmptyCodeTips);
        return;
    }
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendGiftTakeRequest(code, GiftEnum_GiftType_CD_KEY_GIFT,
                                                                   GiftEnum_GiftRequestType_Take, this);
}

void GiftCdKeyScene::onReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void GiftCdKeyScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Taken down before the header is checked, so that a reply turned away by the check does not
    // leave the overlay covering the entry.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Gift, header)) return;
    const std::string answer = GameDataManager::shareManager()->getGiftDataManager()->decodeGiftTakeCDKey(std::move(content));
    // A reply without a result has no text to tell; an empty box would only puzzle.
    if (!answer.empty()) PopTipsView::showPopMessage(nullptr, answer.c_str());
}

void GiftCdKeyScene::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(nullptr, text);
}

void GiftCdKeyScene::onEnter()
{
    SubLayer::onEnter();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void GiftCdKeyScene::onExit()
{
    // The connector was handed this as a bare pointer; a reply arriving after the entry is gone
    // must not find it there.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void GiftCdKeyScene::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // Worked out afresh on each call: a layer at -200 gives its menu, button and code box -201.
    // Each control is checked because the layout may not have bound it.
    const int priority = getTouchPriority() - 1;
    if (m_OnReturnMenu) dispatcher.setPriority(priority, m_OnReturnMenu);
    if (m_OnSureButton) dispatcher.setPriority(priority, m_OnSureButton);
    if (m_CodeBox) dispatcher.setPriority(priority, m_CodeBox);
}

const engine::LayoutBindingTable& GiftCdKeyScene::layoutBindings() const
{
    using T = GiftCdKeyScene;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_OnReturnMenu", &T::m_OnReturnMenu)
                                  .member("m_EditBox", &T::m_EditBox)
                                  .member("m_OnSureButton", &T::m_OnSureButton)
                                  .control("onSureButton", &T::onSurePressed)
                                  .menu("onReturnMenu", &T::onReturnMenu);
    return table;
}

void GiftCdKeyScene::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // The box is built once, and only when the layout supplied a frame to build it from.
    if (m_CodeBox || !m_EditBox) return;
    const engine::Point place = m_EditBox->getPosition();
    const engine::Size size = m_EditBox->getContentSize();
    // The frame must leave this layer before it can serve as the box's background, since a node
    // has one parent. The Retained member keeps it alive in between.
    m_EditBox->removeFromParent();
    m_CodeBox = CUIEditBox::create(size, m_EditBox);
    if (!m_CodeBox) return;
    // Anchored at the middle of its bottom edge: a frame 300 wide at (320, 400) gives a box from x
    // 170 to 470, rising from y 400.
    m_CodeBox->setAnchorPoint(engine::Point(0.5f, 0.0f));
    m_CodeBox->setPosition(place);
    m_CodeBox->setInputMode(kEditBoxInputModeSingleLine);
    m_CodeBox->setMaxLength(kMaxCodeLength);
    addChild(m_CodeBox);
}

GiftCdKeySceneNodeLoader* GiftCdKeySceneNodeLoader::loader()
{
    return engine::createAutoreleased<GiftCdKeySceneNodeLoader>();
}

GiftCdKeyScene* GiftCdKeySceneNodeLoader::load()
{
    return LayoutLoader::load<GiftCdKeyScene>(loader());
}
