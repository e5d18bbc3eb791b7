/*
 * Gives the arena and duel entry screens their common frame. Entering shows the bar on the channel
 * named by the subclass, then runs the subclass's own step and the guide check; a finished touch
 * is passed on as a swipe if the bar accepts it.
 */
#include "Scene/Arena/ArenaChannelEntry.h"

#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/ArenaTopView.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr int kScreenZOrder = 99;

} // namespace


bool ArenaChannelEntry::init()
{
    if (!engine::Layer::init()) return false;
    m_TopView = ArenaTopView::create();
    // Without a bar the screen is not created, so onEnter can use it unchecked.
    return m_TopView != nullptr;
}

void ArenaChannelEntry::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void ArenaChannelEntry::onEnter()
{
    engine::Layer::onEnter();
    setTouchEnabled(true);
    // Comes before onEnterChannel, so the subclass's step finds the bar already on its channel.
    m_TopView->showOn(this, channel());
    onEnterChannel();
    checkPlayerGuideInTheFuture();
    setZOrder(kScreenZOrder);
}

void ArenaChannelEntry::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& ArenaChannelEntry::layoutBindings() const
{
    using T = ArenaChannelEntry;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_BG", &T::m_BG)
                                  .member("m_Enter", &T::m_Enter)
                                  .control("onEnterPressed", &T::onEnterPressed);
    return table;
}

void ArenaChannelEntry::onTouchFollowed(const engine::Point& began, const engine::Point& ended)
{
    if (!ArenaTopView::isChannelSwipe(began, ended)) return;
    // The sign gives the direction: from x 500 to x 200 is -300, a swipe to the left.
    onChannelSwipe(ended.x - began.x);
}
