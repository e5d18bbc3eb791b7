/*
 * Builds a cloud sprite that loops across the screen by itself, through a repeated sequence of a
 * jump to the start and a timed move.
 */
#include "Scene/MainScene/MainSceneAction.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/Place.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/Sprite.h"

engine::Sprite* MainSceneAction::createCloud(const char* imageFile, float y, float width)
{
    engine::Sprite* cloud = engine::Sprite::create(imageFile);
    if (!cloud) return nullptr;
    // MoveBy is relative, so without Place each round would start where the last one ended. With a
    // cloud 300 wide and a width of 640, x runs from -100 to 860.
    cloud->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::Place::create(engine::Point(-cloud->getContentSize().width / 3.0f, y)),
        engine::MoveBy::create(kCrossingSeconds, engine::Point(1.5f * width, 0.0f)),
    })));
    return cloud;
}
