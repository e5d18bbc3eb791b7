/*
 * Makes autoreleased gifts that start with the defaults of their fields.
 */
#include "Data/GameGift.h"

GameGift* GameGift::create()
{
    return engine::createAutoreleased<GameGift>();
}
