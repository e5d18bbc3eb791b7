#include "engine/ime/IMEDelegate.h"

#include "engine/ime/IMEDispatcher.h"

namespace engine {

IMEDelegate::IMEDelegate()
{
    IMEDispatcher::instance().addDelegate(this);
}

IMEDelegate::~IMEDelegate()
{
    IMEDispatcher::instance().removeDelegate(this);
}

bool IMEDelegate::attachWithIME()
{
    return IMEDispatcher::instance().attachDelegateWithIME(this);
}

bool IMEDelegate::detachWithIME()
{
    return IMEDispatcher::instance().detachDelegateWithIME(this);
}

bool IMEDelegate::isAttachedWithIME() const
{
    return IMEDispatcher::instance().getAttachedDelegate() == this;
}

} // namespace engine
