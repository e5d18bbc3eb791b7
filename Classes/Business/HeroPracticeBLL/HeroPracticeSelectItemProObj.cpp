/*
 * Makes the autoreleased widget holder that a picker row retains.
 */
#include "Business/HeroPracticeBLL/HeroPracticeSelectItemProObj.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

HeroPracticeSelectItemProObj* HeroPracticeSelectItemProObj::create()
{
    return engine::createAutoreleased<HeroPracticeSelectItemProObj>();
}
