/*
 * Slides a node by whole window heights with relative moves, so the place it starts from decides
 * where it ends.
 */
#include "Scene/CommonItem/DialogLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"

namespace {

engine::Point windowHeightDown()
{
    // In a window 640 high, a dialog placed at y 640 comes to rest at 0 and leaves to -640.
    return engine::Point(0, -engine::Director::instance().getWinSize().height);
}

} // namespace

DialogLayer* DialogLayer::create()
{
    return engine::createAutoreleased<DialogLayer>();
}

void DialogLayer::showIn()
{
    runAction(engine::EaseOut::create(engine::MoveBy::create(kSlideSeconds, windowHeightDown()), kEaseRate));
}

void DialogLayer::showOut()
{
    // The removal is the last step of the sequence, so the dialog stays on its parent until the
    // slide is over.
    runAction(engine::Sequence::create({
        engine::EaseIn::create(engine::MoveBy::create(kSlideSeconds, windowHeightDown()), kEaseRate),
        engine::CallFunc::create(this, engine::callFuncSelector(&DialogLayer::showOver)),
    }));
}

void DialogLayer::showOver()
{
    removeFromParent(engine::Cleanup::Yes);
}
