#include "Scene/CustomerSym/CustomerSymSceneManager.h"

#include "AppShell/ScenesManager.h"
#include "Scene/CustomerSym/CustomerSymSubmit.h"

CustomerSymSceneManager* CustomerSymSceneManager::shareManager()
{
    static CustomerSymSceneManager* manager = new CustomerSymSceneManager();
    return manager;
}

void CustomerSymSceneManager::showCustomerSymSubmitScene()
{
    // Stored before the old content leaves, so a leaving submit screen cannot clear its successor.
    m_Submit = CustomerSymSubmitLoader::load();
    if (m_Submit) ScenesManager::shareManage()->replaceMainSceneLayer(m_Submit);
}

void CustomerSymSceneManager::setCustomerSymSubmitNULL(const CustomerSymSubmit* leaving)
{
    if (m_Submit == leaving) m_Submit = nullptr;
}

void CustomerSymSceneManager::reSetCustomerSymSubmitInputBox()
{
    if (m_Submit) m_Submit->reSetInputBox();
}
