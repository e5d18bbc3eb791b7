/*
 * Fills and closes the box that shows one announcement. The caller loads it through the loader,
 * fills it with updateDetailInfoAtIndex and then adds it to the board, so the title, the scroll
 * view and the id are in place before the box enters the stage. Both button handlers end in close,
 * which uses the id stored by the fill, hands touch back to the board and takes the box off it.
 */
#include "Scene/Announcement/AnnounceDetailLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/AnnounceInfo.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Announcement/AnnounceLayer.h"
#include "Scene/UI/CUIScrollView.h"

#include "engine/scene/Layer.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "responseheader.pb.h"

namespace {

constexpr const char* kTextFont = "helvetica";
constexpr float kTextFontSize = 18.0f;
constexpr float kTextWidth = 310.0f;
constexpr float kTextGap = 5.0f;
// Three layers within the box: the title is drawn over the coupon, and the coupon over the
// scrolling text.
constexpr int kTitleZOrder = 15;
constexpr int kCouponZOrder = 10;
constexpr int kTextZOrder = 5;

} // namespace

AnnounceDetailLayer* AnnounceDetailLayer::create()
{
    return engine::createAutoreleased<AnnounceDetailLayer>();
}

void AnnounceDetailLayer::updateDetailInfoAtIndex(int index)
{
    // An index without an announcement leaves the box as it was, including the id that close will
    // send.
    const Announce* announce = GameDataManager::shareManager()->getAnnounceInfo()->getAnnounceAtIndex(index);
    if (!announce) return;
    if (Title) Title->setString(announce->title.c_str());
    // The width is fixed and the height is given as 0, so the label's own height after wrapping is
    // what gets measured below.
    engine::Label* text = engine::Label::create(announce->content.c_str(), kTextFont, kTextFontSize,
                                                engine::Size(kTextWidth, 0.0f), engine::TextAlignment::Left);
    text->setAnchorPoint(engine::Point(0.0f, 0.0f));
    text->setPosition(engine::Point(0.0f, 0.0f));
    // This height sets both the container size and the starting offset. Text 1000 high in the 380
    // view starts at 380 - 1000 = -620; text 200 high starts at 180, which still puts its first
    // line at the top.
    const float textHeight = text->getContentSize().height;
    // A second fill replaces the view. Without this the old text would stay as a child beneath the
    // new one.
    if (textView) textView->removeFromParent(engine::Cleanup::Yes);
    textContainer = engine::Layer::create();
    textContainer->setContentSize(engine::Size(kTextViewWidth, textHeight));
    textContainer->addChild(text);
    textView = CUIScrollView::create(engine::Size(kTextViewWidth, kTextViewHeight), textContainer);
    textView->setDirection(kCUIScrollViewDirectionVertical);
    textView->setAnchorPoint(engine::Point(0.0f, 0.0f));
    const float left = Title ? Title->getPosition().x : 0.0f;
    // The view's bottom edge sits just above the sure button, whose position is taken as its
    // centre. A button at y 40 and 50 high gives 40 + 25 + 5 = 70. Without a button the view
    // starts at the bottom of the box.
    const float bottom =
        m_SureButton ? m_SureButton->getPosition().y + m_SureButton->getContentSize().height / 2 + kTextGap : 0.0f;
    textView->setPosition(engine::Point(left, bottom));
    // The text starts at its first line at the top of the view.
    textView->setContentOffset(engine::Point(textView->getContentOffset().x, kTextViewHeight - textHeight), false);
    addChild(textView, kTextZOrder);
    // The layout placed these two before the scroll view was added, so their order is set again to
    // keep them above it.
    if (Title) Title->setZOrder(kTitleZOrder);
    if (m_Coupon) m_Coupon->setZOrder(kCouponZOrder);
    // Stored last, so the id belongs to the announcement whose text is now on show.
    announcementId = announce->id;
}

void AnnounceDetailLayer::onClosePressed(engine::Ref*)
{
    close();
}

void AnnounceDetailLayer::onSurePressed(engine::Ref*, unsigned int)
{
    close();
}

// The order matters: the board is found through getParent, which has to happen while the box is
// still its child. Under any other parent the cast gives null and nothing is unlocked.
void AnnounceDetailLayer::close()
{
    HttpConnectManager::shareConnectManager()->sendAnnouncementDetailRequest(announcementId, nullptr);
    if (auto* board = dynamic_cast<AnnounceLayer*>(getParent())) board->setCanTouch(true);
    removeFromParent(engine::Cleanup::Yes); // this lives on until the end of the frame
}

void AnnounceDetailLayer::onExecuteHttpReceiveData(ResponseHeader, std::string)
{
}

void AnnounceDetailLayer::onEnter()
{
    SubLayer::onEnter();
    // Content is the layout's own text label; the scroll view made by the fill shows the text in
    // its place.
    if (Content) Content->setVisible(false);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void AnnounceDetailLayer::onExit()
{
    // The connector is shared and stays after the box is gone, so it must not go on holding this
    // delegate.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void AnnounceDetailLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // Lower numbers are asked first, so one below the box's own priority lets the buttons and the
    // text take a touch before the box does. The scroll view is null until the box is filled and
    // is skipped then.
    for (engine::Layer* item : {static_cast<engine::Layer*>(m_CloseMenu), static_cast<engine::Layer*>(m_SureButton),
                                static_cast<engine::Layer*>(textView)}) {
        if (item) dispatcher.setPriority(getTouchPriority() - 1, item);
    }
}

// The strings are the names used in the layout file and must match it exactly. The table is
// static, so it is built on the first call and shared by later boxes.
const engine::LayoutBindingTable& AnnounceDetailLayer::layoutBindings() const
{
    using T = AnnounceDetailLayer;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Coupon", &T::m_Coupon)
                                  .member("Title", &T::Title)
                                  .member("Content", &T::Content)
                                  .member("m_CloseMenu", &T::m_CloseMenu)
                                  .member("m_CloseItem", &T::m_CloseItem)
                                  .member("m_SureButton", &T::m_SureButton)
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .menu("onClosePressed", &T::onClosePressed)
                                  .control("onSurePressed", &T::onSurePressed);
    return table;
}

AnnounceDetailLayerLoader* AnnounceDetailLayerLoader::loader()
{
    return engine::createAutoreleased<AnnounceDetailLayerLoader>();
}

AnnounceDetailLayer* AnnounceDetailLayerLoader::load()
{
    return LayoutLoader::load<AnnounceDetailLayer>(loader());
}
