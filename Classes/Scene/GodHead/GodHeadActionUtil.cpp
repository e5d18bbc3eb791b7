/*
 * Builds one repeating action from two parts that run side by side, a rotation and a pulse that is
 * itself two fades in a row.
 */
#include "Scene/GodHead/GodHeadActionUtil.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace {

constexpr float kTurnSeconds = 2.0f;
constexpr float kFadeSeconds = 0.7f;
constexpr float kFullTurnCounterClockwise = -360.0f;
constexpr unsigned char kDimOpacity = 100;
constexpr unsigned char kFullOpacity = 255;

} // namespace

engine::Action* GodHeadActionUtil::createRollingAction()
{
    engine::Sequence* pulse = engine::Sequence::create(
        {engine::FadeTo::create(kFadeSeconds, kDimOpacity), engine::FadeTo::create(kFadeSeconds, kFullOpacity)});
    // The fades take 0.7 + 0.7 = 1.4 s of the 2 s turn, so each round ends with about 0.6 s at
    // full opacity.
    engine::Spawn* round = engine::Spawn::create({engine::RotateBy::create(kTurnSeconds, kFullTurnCounterClockwise), pulse});
    return round ? engine::RepeatForever::create(round) : nullptr;
}
