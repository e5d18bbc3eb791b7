/*
 * Gives pop-ups their touch handling: the constructor picks the priority, the dispatcher
 * registration uses it, and touchBegan decides whether a touch is claimed and passed to the empty
 * hooks that subclasses override.
 */
#include "Scene/CommonItem/SubLayer.h"

#include "AppShell/ScenesManager.h"

#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"

bool SubLayer::init()
{
    engine::Layer::init();
    setTouchEnabled(true);
    return true;
}

void SubLayer::onEnter()
{
    engine::Layer::onEnter();
    scheduleOnce(engine::scheduleSelector(&SubLayer::onSubItemsPriorityUpdate), 0.0f);
}

void SubLayer::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::instance().addTargetedDelegate(this, getTouchPriority(), true);
}

bool SubLayer::touchBegan(engine::Touch* touch)
{
    // A refused touch brings no later move or end here.
    if (!isTouchInside(touch)) return false;
    onTouchDown(touch);
    return true;
}

void SubLayer::touchMoved(engine::Touch* touch)
{
    onTouchMove(touch);
}

void SubLayer::touchEnded(engine::Touch* touch)
{
    onTouchUp(touch);
}

void SubLayer::onTouchDown(engine::Touch*) {}

void SubLayer::onTouchUp(engine::Touch*) {}

void SubLayer::onTouchMove(engine::Touch*) {}

bool SubLayer::isTouchInside(engine::Touch* touch) const
{
    return touch && getBoundingBox().containsPoint(touch->getLocation());
}

SubLayer::SubLayer()
{
    // The count is read before this pop-up is listed: with two listed, the priority is -149.
    setTouchPriority(priorityForListedCount(ScenesManager::shareManage()->getSubLayerCount()));
}
