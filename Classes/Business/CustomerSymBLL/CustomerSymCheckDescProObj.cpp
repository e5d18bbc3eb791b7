#include "Business/CustomerSymBLL/CustomerSymCheckDescProObj.h"

CustomerSymCheckDescProObj* CustomerSymCheckDescProObj::create()
{
    return engine::createAutoreleased<CustomerSymCheckDescProObj>();
}
