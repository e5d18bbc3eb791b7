/*
 * Switches between the customer-service screens and keeps one borrowed pointer for each kind. The
 * show methods load a screen, store its pointer and hand it to ScenesManager; a leaving screen
 * passes itself back so that its pointer is cleared. The relays reach a screen through these
 * pointers and do nothing on null, which is why the pointers must not outlast the screens. The
 * shared logic is made on demand and dropped on request.
 */
#include "Scene/CustomerSym/CustomerSymSceneManager.h"

#include "AppShell/ScenesManager.h"
#include "Business/CustomerSymBLL/CustomerSymCheckBLL.h"
#include "Scene/CustomerSym/CustomerSymAddAsk.h"
#include "Scene/CustomerSym/CustomerSymCheck.h"
#include "Scene/CustomerSym/CustomerSymCheckDesc.h"
#include "Scene/CustomerSym/CustomerSymHow.h"
#include "Scene/CustomerSym/CustomerSymSubmit.h"

namespace {

// Reads the screen into the reference and makes it the content; nothing when it reads as none.
template <class Loader, class Screen>
void replaceContent(Screen*& reference)
{
    // Stored before the switch. When B replaces A of the same kind, A leaves and passes itself to
    // forget, which finds B and keeps it; stored later, B would not yet be there to protect.
    reference = Loader::load();
    if (reference) ScenesManager::shareManage()->replaceMainSceneLayer(reference);
}

// Compares addresses only and does not touch the leaving screen.
template <class Screen>
void forget(Screen*& reference, const Screen* leaving)
{
    if (reference == leaving) reference = nullptr;
}

} // namespace

CustomerSymSceneManager* CustomerSymSceneManager::shareManager()
{
    static CustomerSymSceneManager* manager = new CustomerSymSceneManager();
    return manager;
}

void CustomerSymSceneManager::showCustomerSymSubmitScene()
{
    replaceContent<CustomerSymSubmitLoader>(m_Submit);
}

void CustomerSymSceneManager::showCustomerSymCheckScene()
{
    replaceContent<CustomerSymCheckLoader>(m_Check);
}

void CustomerSymSceneManager::showCustomerSymDescScene()
{
    replaceContent<CustomerSymCheckDescLoader>(m_Desc);
}

void CustomerSymSceneManager::showCustomerSymHowScene()
{
    // A pop-up class, yet shown as the content in place of the thread.
    replaceContent<CustomerSymHowLoader>(m_How);
}

void CustomerSymSceneManager::showCustomerSymAddAskScene()
{
    // Added over the content instead of replacing it, so the thread below stays open and m_Desc
    // stays set.
    m_AddAsk = CustomerSymAddAskLoader::load();
    if (m_AddAsk) ScenesManager::shareManage()->addSubLayer(m_AddAsk);
}

void CustomerSymSceneManager::setCustomerSymSubmitNULL(const CustomerSymSubmit* leaving)
{
    forget(m_Submit, leaving);
}

void CustomerSymSceneManager::setCustomerSymCheckNULL(const CustomerSymCheck* leaving)
{
    forget(m_Check, leaving);
}

void CustomerSymSceneManager::setCustomerSymDescNULL(const CustomerSymCheckDesc* leaving)
{
    forget(m_Desc, leaving);
}

void CustomerSymSceneManager::setCustomerSymHowNULL(const CustomerSymHow* leaving)
{
    forget(m_How, leaving);
}

void CustomerSymSceneManager::setCustomerSymAddAskNULL(const CustomerSymAddAsk* leaving)
{
    forget(m_AddAsk, leaving);
}

void CustomerSymSceneManager::reSetCustomerSymSubmitInputBox()
{
    if (m_Submit) m_Submit->reSetInputBox();
}

void CustomerSymSceneManager::setCheckTableViewOffset(int rowsBefore)
{
    if (m_Check) m_Check->setTableViewOffset(rowsBefore);
}

void CustomerSymSceneManager::setCheckDetailTableViewOffset(int rowsBefore)
{
    if (m_Desc) m_Desc->setTableViewOffset(rowsBefore);
}

void CustomerSymSceneManager::sendCustomerSymDescReq()
{
    // The screen sends the request itself, since it is the delegate for the reply and has to set
    // its own m_Pending first.
    if (m_How) m_How->scheduleOnce(engine::scheduleSelector(&CustomerSymHow::sendCustomerSymDescReq), 0.0f);
}

void CustomerSymSceneManager::sendDescFormAdd()
{
    if (m_AddAsk) m_AddAsk->scheduleOnce(engine::scheduleSelector(&CustomerSymAddAsk::onSendCustomerSymDescReq), 0.0f);
}

CustomerSymCheckBLL* CustomerSymSceneManager::getCustomerSymCheckBLL()
{
    // The pointer is borrowed: a caller whose call may lead to deleteCustomerSymCheckBLL needs a
    // reference of its own, as CustomerSymHow takes one.
    if (!m_CheckBLL) m_CheckBLL = CustomerSymCheckBLL::create();
    return m_CheckBLL.get();
}

void CustomerSymSceneManager::deleteCustomerSymCheckBLL()
{
    m_CheckBLL = nullptr;
}
