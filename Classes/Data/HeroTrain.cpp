#include "Data/HeroTrain.h"

HeroTrain* HeroTrain::create()
{
    return engine::createAutoreleased<HeroTrain>();
}
