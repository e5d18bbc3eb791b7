#include "Business/CustomerSymBLL/CustomerSymSubmitProObj.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

CustomerSymSubmitProObj* CustomerSymSubmitProObj::create()
{
    return engine::createAutoreleased<CustomerSymSubmitProObj>();
}
