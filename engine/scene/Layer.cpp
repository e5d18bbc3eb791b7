/*
 * Ties a layer's touch and keypad registration to its time on stage. The setters store a flag and
 * act at once only on a running layer; otherwise onEnter reads the flags and registers. Exit and
 * destruction both unregister whatever the flags say.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"
#include "engine/touch/KeypadDispatcher.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {

Layer* Layer::create()
{
    return createAutoreleased<Layer>();
}

bool Layer::init()
{
    if (!Node::init()) return false;
    // Position then means the bottom-left corner, while scale and rotation still pivot on the
    // centre: a 960x640 layer at (0, 0) turns about (480, 320).
    setAnchorCountsForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    // Read once: a later change of design resolution does not resize the layer.
    setContentSize(Director::instance().getWinSize());
    return true;
}

Layer::~Layer()
{
    unregisterTouch();
    KeypadDispatcher::instance().removeDelegate(this);
}

void Layer::setTouchEnabled(bool enabled)
{
    // Repeating the current value must not register a running layer a second time.
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterTouch();
    }
}

void Layer::setTouchPriority(int priority)
{
    m_touchPriority = priority;
    TouchDispatcher& dispatcher = TouchDispatcher::instance();
    // Off stage the stored value is enough, since the default hook reads it when registering.
    if (dispatcher.isRegistered(this)) dispatcher.setPriority(priority, this);
}

void Layer::registerWithTouchDispatcher()
{
    TouchDispatcher::instance().addTargetedDelegate(this, m_touchPriority, false);
}

bool Layer::touchBegan(Touch*)
{
    return false;
}

void Layer::setKeypadEnabled(bool enabled)
{
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) {
        KeypadDispatcher::instance().addDelegate(this);
    } else {
        KeypadDispatcher::instance().removeDelegate(this);
    }
}

void Layer::onEnter()
{
    if (m_touchEnabled) registerWithTouchDispatcher();
    if (m_keypadEnabled) KeypadDispatcher::instance().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit()
{
    unregisterTouch();
    KeypadDispatcher::instance().removeDelegate(this);
    Node::onExit();
}

void Layer::unregisterTouch()
{
    TouchDispatcher::instance().removeDelegate(this);
}

} // namespace engine
