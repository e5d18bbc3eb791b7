#include "Scene/Arena/ArenaChannelEntry.h"

#include "Scene/Common/ArenaTopView.h"

#include "engine/touch/Touch.h"

bool ArenaChannelEntry::init()
{
    if (!engine::Layer::init()) return false;
    m_TopView = ArenaTopView::create();
    return m_TopView != nullptr;
}

bool ArenaChannelEntry::touchBegan(engine::Touch* touch)
{
    m_TouchBeginPoint = touch->getLocation();
    m_TouchCurrentPoint = m_TouchBeginPoint;
    return true;
}

void ArenaChannelEntry::touchMoved(engine::Touch* touch)
{
    m_TouchCurrentPoint = touch->getLocation();
}

void ArenaChannelEntry::touchEnded(engine::Touch* touch)
{
    m_TouchCurrentPoint = touch->getLocation();
    if (!ArenaTopView::isChannelSwipe(m_TouchBeginPoint, m_TouchCurrentPoint)) return;
    onChannelSwipe(m_TouchCurrentPoint.x - m_TouchBeginPoint.x);
}
