#include "Business/CustomerSymBLL/CustomerSymCheckProObj.h"

CustomerSymCheckProObj* CustomerSymCheckProObj::create()
{
    return engine::createAutoreleased<CustomerSymCheckProObj>();
}
