#include "Scene/MainScene/MainLayer.h"

MainLayer* MainLayer::create()
{
    return engine::createAutoreleased<MainLayer>();
}
