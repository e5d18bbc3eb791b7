/*
 * Builds and runs the one-button message box. The static show functions differ in how they treat a
 * missing text and in whether they close the loading overlay first; whichever box they show goes
 * through showMessageBox, which loads it, sets the text and hands it to the navigator. A caller
 * that wants a follow-up sets the type, with the target or sure action it needs, on the returned
 * box, and onSurePressed later picks the action by that type. With the type left at its default,
 * confirm just closes the box.
 */
#include "Scene/CommonItem/WindowsTips.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Scene/CommonItem/MainRequestTarget.h"
#include "Scene/CommonItem/UpdateOfferTarget.h"
#include "Scene/Login/LoginUtil.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureCache.h"


WindowsTips* WindowsTips::create()
{
    return engine::createAutoreleased<WindowsTips>();
}

WindowsTips* WindowsTips::showMessageBox(const char* text)
{
    WindowsTips* box = WindowsTipsNodeLoader::load();
    if (!box) return nullptr;
    box->setMessage(text ? text : "");
    ScenesManager::shareManage()->addSubLayer(box);
    return box;
}

WindowsTips* WindowsTips::showErrorBox(const char* text)
{
    // Null and empty both count as no text here, whereas showTextAfterLoading replaces only null
    // and shows an empty box for an empty text.
    if (text && *text) return showMessageBox(text);
    const std::string timeOut = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("NetWork_TimeOut");
    return showMessageBox(timeOut.c_str());
}

void WindowsTips::showRequestError(const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    showErrorBox(text);
}

void WindowsTips::showTextAfterLoading(const char* text, const char* fallback)
{
    ScenesManager::shareManage()->dimissLoading();
    showMessageBox(text ? text : fallback);
}

void WindowsTips::showFailure(const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    if (text) showMessageBox(text);
}

void WindowsTips::setMessage(std::string text)
{
    if (m_GiftResult) m_GiftResult->setString(text.c_str());
}

void WindowsTips::setBackGround(const char* path)
{
    if (!path || !m_BG) return;
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(path);
    // An image that does not load leaves both the background and the title as they were.
    if (!texture) return;
    const engine::Rect whole(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh()));
    m_BG->setSpriteFrame(engine::SpriteFrame::create(texture, whole));
    if (m_Title) {
        // Half the height above the position is the top edge when m_BG is anchored at its centre.
        // The size is read after the new frame is set. With y 360, height 300 and a title 40 high,
        // top is 510 and the title goes to 470.
        const float top = m_BG->getPosition().y + m_BG->getContentSize().height / 2;
        m_Title->setPosition(engine::Point(m_Title->getPosition().x, top - m_Title->getContentSize().height));
    }
}

void WindowsTips::setBtnBackGround(const char* path)
{
    if (!path || !m_ButtonSure) return;
    // Each state gets a sprite of its own, and a state whose sprite cannot be made keeps its
    // present background.
    for (unsigned int state : {engine::kControlStateHighlighted, engine::kControlStateNormal, engine::kControlStateDisabled}) {
        if (engine::NineSliceSprite* sprite = engine::NineSliceSprite::create(path)) {
            m_ButtonSure->setBackgroundSpriteForState(sprite, state);
        }
    }
}

void WindowsTips::onSurePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (m_Type == kTypeChannelLogin) LoginUtil::toManualLoginLayer();
    if (m_Type == kTypeMainRequest) {
        // The cast gives null for an unset target or one without this interface, and the request
        // is then skipped.
        if (auto* asker = dynamic_cast<MainRequestTarget*>(m_Target.get())) asker->requestMain();
    }
    if (m_Type == kTypeGodHeadUpgrade && m_SureAction) m_SureAction();
    if (m_Type == kTypeUpdateDownload) {
        // A forced update has no way past it: the box closes only as the download starts.
        if (auto* splash = dynamic_cast<UpdateOfferTarget*>(m_Target.get())) splash->download();
    }
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void WindowsTips::onSubItemsPriorityUpdate(float)
{
    // Counted from the box's current priority, so the button keeps its lead when that changes: a
    // box at -130 puts the button at -133.
    if (m_ButtonSure) engine::TouchDispatcher::instance().setPriority(getTouchPriority() - 3, m_ButtonSure);
}

const engine::LayoutBindingTable& WindowsTips::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<WindowsTips>()
                                  .member("m_Title", &WindowsTips::m_Title)
                                  .member("m_GiftResult", &WindowsTips::m_GiftResult)
                                  .member("m_ButtonSure", &WindowsTips::m_ButtonSure)
                                  .member("m_BG", &WindowsTips::m_BG)
                                  .control("onSurePressed", &WindowsTips::onSurePressed);
    return table;
}

void WindowsTips::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    if (!m_GiftResult) return;
    m_GiftResult->setString("");
    m_GiftResult->setDimensions(engine::Size(300, 81));
    m_GiftResult->setHorizontalAlignment(engine::TextAlignment::Center);
}

WindowsTipsNodeLoader* WindowsTipsNodeLoader::loader()
{
    return engine::createAutoreleased<WindowsTipsNodeLoader>();
}

WindowsTips* WindowsTipsNodeLoader::load()
{
    return LayoutLoader::load<WindowsTips>(loader());
}
