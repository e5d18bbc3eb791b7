#include "Scene/Arena/ArenaChannelEntry.h"

#include "Scene/Common/ArenaTopView.h"


bool ArenaChannelEntry::init()
{
    if (!engine::Layer::init()) return false;
    m_TopView = ArenaTopView::create();
    return m_TopView != nullptr;
}

void ArenaChannelEntry::onTouchFollowed(const engine::Point& began, const engine::Point& ended)
{
    if (!ArenaTopView::isChannelSwipe(began, ended)) return;
    onChannelSwipe(ended.x - began.x);
}
