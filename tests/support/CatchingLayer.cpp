/*
 * Enables touch on a layer as it is created, then counts and claims each touch offered to it.
 */
#include "support/CatchingLayer.h"

namespace testsupport {

CatchingLayer* CatchingLayer::create()
{
    CatchingLayer* layer = engine::createAutoreleased<CatchingLayer>();
    if (layer) layer->setTouchEnabled(true);
    return layer;
}

bool CatchingLayer::touchBegan(engine::Touch*)
{
    ++m_touches;
    return true;
}

} // namespace testsupport
