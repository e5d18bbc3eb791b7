#include "Data/Equipment.h"

Equipment* Equipment::create()
{
    return engine::createAutoreleased<Equipment>();
}
