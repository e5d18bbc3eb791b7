/*
 * Creates the bubble's guide mask, adding no behaviour to GuideMaskLayer.
 */
#include "Scene/PlayerGuide/ActionLayerGuide.h"

ActionLayerGuide* ActionLayerGuide::create()
{
    return engine::createAutoreleased<ActionLayerGuide>();
}
