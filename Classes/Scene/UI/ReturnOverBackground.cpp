/*
 * Sets both z-orders, skipping null nodes; swapping the calls would put the background on top.
 */
#include "Scene/UI/ReturnOverBackground.h"

#include "engine/scene/Node.h"

void raiseReturnOverBackground(engine::Node* returnMenu, engine::Node* background, int zOrder)
{
    if (background) background->setZOrder(zOrder);
    if (returnMenu) returnMenu->setZOrder(zOrder);
}
