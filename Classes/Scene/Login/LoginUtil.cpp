#include "Scene/Login/LoginUtil.h"

#include "AppShell/HostBridge.h"

void LoginUtil::toLoginLayer()
{
    showLoginView();
}

void LoginUtil::toManualLoginLayer()
{
    showLoginView();
}

void LoginUtil::toAccountChangeLayer()
{
    showLoginView();
}
