#include "Business/CustomerSymBLL/CustomerSymHowProObj.h"

CustomerSymHowProObj* CustomerSymHowProObj::create()
{
    return engine::createAutoreleased<CustomerSymHowProObj>();
}
