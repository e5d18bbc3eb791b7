#include "Scene/CommonItem/LoadingLayer.h"

#include "Scene/CommonItem/FlowerNode.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/ColorLayer.h"

namespace {

constexpr float kDesignWidth = 480.0f;
constexpr float kDesignHeight = 720.0f;

} // namespace

LoadingLayer* LoadingLayer::create()
{
    return engine::createAutoreleased<LoadingLayer>();
}

bool LoadingLayer::init()
{
    removeAllChildren();
    engine::ColorLayer* shade = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0), kDesignWidth, kDesignHeight);
    shade->setAnchorPoint(engine::Point(0.0f, 0.0f));
    shade->setPosition(engine::Point(0.0f, 0.0f));
    addChild(shade);
    return SubLayer::init();
}

void LoadingLayer::onEnter()
{
    scheduleOnce(engine::scheduleSelector(&LoadingLayer::showFlower), kFlowerDelay);
    scheduleOnce(engine::scheduleSelector(&LoadingLayer::deleteLoading), kSelfRemovalDelay);
    SubLayer::onEnter();
}

void LoadingLayer::onExit()
{
    unscheduleAllSelectors();
    SubLayer::onExit();
}

void LoadingLayer::setTipsText(const char*) {}

void LoadingLayer::excuteLoadingEvent(engine::Ref* target, engine::CallFuncSelector selector)
{
    if (!target || !selector) return;
    // Actions wait for the stage, so the delay counts from the moment the overlay is shown.
    runAction(engine::Sequence::create({engine::DelayTime::create(kFlowerDelay), engine::CallFunc::create(target, selector)}));
}

void LoadingLayer::showFlower(float)
{
    FlowerNode* flower = FlowerNodeLoader::load();
    if (!flower) return;
    flower->setPosition(engine::Point(kDesignWidth / 2, kDesignHeight / 2));
    addChild(flower, 0, kFlowerTag);
}

void LoadingLayer::deleteLoading(float)
{
    // Leaving the running scene is enough: the navigator drops a listed pop-up that is no longer
    // on it, so the overlay needs no call back into the navigator that built it.
    removeFromParent(engine::Cleanup::Yes); // may free this at the end of the frame
}
