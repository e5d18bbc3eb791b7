/*
 * Creates the pop-up guide mask, whose priority hook is an empty override.
 */
#include "Scene/PlayerGuide/ActionGuide.h"

ActionGuide* ActionGuide::create()
{
    return engine::createAutoreleased<ActionGuide>();
}

void ActionGuide::onSubItemsPriorityUpdate(float) {}
