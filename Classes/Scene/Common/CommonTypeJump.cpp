/*
 * Builds the shortcut button for a jump type and carries its press through to the mystery shop.
 * setJumpType makes the button, a touch on it sends the request with this box as the reply
 * delegate, and the reply either moves to the shop or is toasted here. The button is held in no
 * member: its tag is the one way the other methods find it. setJumpType belongs after the layout
 * is read, since the button takes its position from the bound m_ContentBG.
 */
#include "Scene/Common/CommonTypeJump.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/MysteryMallData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "MysteriousShopService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr const char* kMysteryMallNormal = "Texture/NEW/button_icon_ShenMiShangDian.png";
constexpr const char* kMysteryMallHighlighted = "Texture/NEW/button_icon_ShenMiShangDian_GL.png";

// Null when the picture or its frame is missing; createButton then goes on without that
// background.
engine::NineSliceSprite* nineSliceOf(const char* path)
{
    engine::Sprite* picture = ToolsUtil::createSpriteFromPath(path);
    return picture && picture->displayFrame() ? engine::NineSliceSprite::createWithSpriteFrame(picture->displayFrame())
                                              : nullptr;
}

} // namespace

CommonTypeJump* CommonTypeJump::create()
{
    return engine::createAutoreleased<CommonTypeJump>();
}

void CommonTypeJump::setJumpType(Common_Type_Jump_Scene type)
{
    // Clearing first means repeated calls never stack two buttons under the same tag, and a type
    // without a target ends up with none.
    clearButton();
    if (type != Common_Type_Jump_MysteryMall) return;
    engine::ControlButton* button = createButton(kMysteryMallNormal, kMysteryMallHighlighted);
    if (!button) return;
    button->addTargetWithActionForControlEvents(this, engine::controlSelector(&CommonTypeJump::onMysterButton),
                                                engine::kControlEventTouchDown);
    // Without the tag, clearButton could not remove the button and onSubItemsPriorityUpdate could
    // not raise it.
    button->setTag(kJumpButtonTag);
    addChild(button);
}

void CommonTypeJump::clearButton()
{
    removeChildByTag(kJumpButtonTag);
}

engine::ControlButton* CommonTypeJump::getJumpButton() const
{
    // The cast gives null both when no child carries the tag and when the child is not a button.
    return dynamic_cast<engine::ControlButton*>(getChildByTag(kJumpButtonTag));
}

engine::ControlButton* CommonTypeJump::createButton(const char* normal, const char* highlighted)
{
    engine::NineSliceSprite* normalBackground = nineSliceOf(normal);
    engine::ControlButton* button = engine::ControlButton::create(nullptr, normalBackground);
    if (!button) return nullptr;
    if (engine::NineSliceSprite* lit = nineSliceOf(highlighted)) {
        button->setBackgroundSpriteForState(lit, engine::kControlStateHighlighted);
    }
    if (m_ContentBG) button->setPosition(m_ContentBG->getPosition());
    // With the anchor at the lower-left corner, the position copied from m_ContentBG is where the
    // button's corner lies, not its centre.
    button->setAnchorPoint(engine::Point(0.0f, 0.0f));
    if (normalBackground) button->setPreferredSize(normalBackground->getOriginalSize());
    return button;
}

void CommonTypeJump::onMysterButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("");
    // Stays set once pressed; until then onExecuteHttpReceiveData ignores any reply.
    m_RequestSent = true;
    HttpConnectManager::shareConnectManager()->sendMysteryMallRequest(MysteriousShopEnum_MysteriousShopRequestType_INDEX,
                                                                      "", this);
}

void CommonTypeJump::onCloseMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void CommonTypeJump::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The loading cover goes before any check, so none of the early returns below can leave it
    // over the screen.
    ScenesManager::shareManage()->dimissLoading();
    if (!m_RequestSent) return;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MysteriousShopService,
                                                                          header)) {
        return;
    }
    GameDataManager* hub = GameDataManager::shareManager();
    // The decoder fills the shared mystery-mall data, which the shop scene and the reason below
    // draw on. The content is moved into it and must not be read afterwards.
    if (hub->decodeMysteryMallProtoData(std::move(content))) {
        ScenesManager::shareManage()->showMysterMallScene(); // removes this box
        return;
    }
    PopTipsView::showPopMessage(this, hub->getMysteryMallData()->reason.c_str());
}

void CommonTypeJump::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    // A null or empty text closes the loading cover without a toast.
    if (text && *text) PopTipsView::showPopMessage(this, text);
}

void CommonTypeJump::onExit()
{
    SubLayer::onExit();
    // Takes this box off the connector, so a reply arriving after it has left is not delivered to
    // a freed object.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

void CommonTypeJump::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // A lower number is served first: with the box at -10, the button and the close menu get -11
    // and receive the touch before the box does.
    const int priority = getTouchPriority() - 1;
    if (engine::ControlButton* button = getJumpButton()) dispatcher.setPriority(priority, button);
    if (m_CloseMenu) dispatcher.setPriority(priority, m_CloseMenu);
}

const engine::LayoutBindingTable& CommonTypeJump::layoutBindings() const
{
    using T = CommonTypeJump;
    // Built on the first call and shared by all boxes of this class; the names must match those in
    // the layout file.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_TitleName", &T::m_TitleName)
                                  .member("m_Desc", &T::m_Desc)
                                  .member("m_CloseMenu", &T::m_CloseMenu)
                                  .menu("onCloseMenu", &T::onCloseMenu);
    return table;
}

CommonTypeJumpLoader* CommonTypeJumpLoader::loader()
{
    return engine::createAutoreleased<CommonTypeJumpLoader>();
}

CommonTypeJump* CommonTypeJumpLoader::load()
{
    return LayoutLoader::load<CommonTypeJump>(loader());
}
