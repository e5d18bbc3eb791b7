/*
 * Makes the empty, autoreleased widget holder that a place item retains and binds.
 */
#include "Business/HeroPracticeBLL/HeroPracticeSceneItemProObj.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

HeroPracticeSceneItemProObj* HeroPracticeSceneItemProObj::create()
{
    return engine::createAutoreleased<HeroPracticeSceneItemProObj>();
}
