/*
 * Puts each given item one step ahead of the pop-up in the shared touch dispatcher: -128 gives
 * -129.
 */
#include "Scene/ClimbTower/TowerBoxes.h"

#include "Scene/CommonItem/SubLayer.h"

#include "engine/touch/TouchDispatcher.h"

void liftAbove(const SubLayer& popup, std::initializer_list<engine::TouchDelegate*> items)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    for (engine::TouchDelegate* item : items) {
        if (item) dispatcher.setPriority(popup.getTouchPriority() - 1, item);
    }
}
