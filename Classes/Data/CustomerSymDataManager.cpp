/*
 * Decodes customer-service replies into one index of questions and thread messages, created on
 * first need. Each decoder first parses the content and checks the result, and the lists change
 * only once a page is accepted. First pages replace a list and further pages add to it, while the
 * submit, add-ask and how decoders yield only success and a message.
 */
#include "Data/CustomerSymDataManager.h"

#include "Data/CustomerSymData.h"
#include "Data/ServiceReply.h"

#include "engine/base/Array.h"

#include "CustomerServiceSystemService.pb.h"

namespace {

bool isNoMore(const CustomerServiceSystemResponse& reply)
{
    return reply.result() == CustomerServiceSystemEnum_CustomerServiceSystemResultType_NO_MORE;
}

} // namespace

CustomerSymDataManager* CustomerSymDataManager::create()
{
    return engine::createAutoreleased<CustomerSymDataManager>();
}

CustomerSymDataManager::~CustomerSymDataManager()
{
    engine::assignRetained<CustomerSymIndex>(symIndex, nullptr);
}

CustomerSymIndex* CustomerSymDataManager::getCustomerSymIndexData()
{
    // Made on first use; cleaning empties this same index and does not replace it.
    if (!symIndex) engine::assignRetained(symIndex, CustomerSymIndex::create());
    return symIndex;
}

void CustomerSymDataManager::cleanCustomerSymIndexData()
{
    getCustomerSymIndexData()->cleanData();
}

bool CustomerSymDataManager::readReply(const std::string& content, CustomerServiceSystemResponse& reply,
                                       const char* operation)
{
    // Cleared before parsing, so a message from an earlier reply does not outlive it when the new
    // content is empty or unreadable.
    errorMessage.clear();
    const std::string emptyLine = std::string("[CustomerSymDataManager] ") + operation + " date = NULL";
    const std::string unreadableLine = std::string("[CustomerSymDataManager] ") + operation + " Parse Response fail";
    return parseServiceReply(content, reply, emptyLine.c_str(), unreadableLine.c_str());
}

bool CustomerSymDataManager::readResult(const std::string& content, const char* operation)
{
    CustomerServiceSystemResponse reply;
    if (!readReply(content, reply, operation)) return false;
    // Kept whatever the result, so a successful reply can leave a message too; readPage keeps the
    // reason only on refusal.
    if (reply.has_reason()) errorMessage = reply.reason();
    return reply.result() == CustomerServiceSystemEnum_CustomerServiceSystemResultType_SUCCESS;
}

bool CustomerSymDataManager::readPage(const std::string& content, CustomerServiceSystemResponse& reply,
                                      const char* operation)
{
    if (!readReply(content, reply, operation)) return false;
    // NO_MORE is an accepted page as well: its questions are still inserted, and it also marks the
    // end of paging.
    if (reply.result() == CustomerServiceSystemEnum_CustomerServiceSystemResultType_SUCCESS || isNoMore(reply)) {
        return true;
    }
    errorMessage = reply.reason();
    return false;
}

void CustomerSymDataManager::insertAtFront(const CustomerServiceSystemResponse& reply, engine::Array* records,
                                           bool withAsk)
{
    // Inserting at index 0 reverses the wire order: A, B, C become C, B, A, and a further page D,
    // E then gives E, D, C, B, A.
    for (const Question& question : reply.questionlist()) records->insertObject(CustomerSymData::create(question, withAsk), 0);
}

bool CustomerSymDataManager::addFurtherPage(const CustomerServiceSystemResponse& reply, engine::Array* records,
                                            bool withAsk)
{
    insertAtFront(reply, records, withAsk);
    // An empty page also ends the paging, even when its result is SUCCESS.
    return isNoMore(reply) || reply.questionlist_size() == 0;
}

bool CustomerSymDataManager::decodeGetCustomerSymSubmitResult(std::string content)
{
    return readResult(content, "decodeGetCustomerSymSubmitResult");
}

bool CustomerSymDataManager::decodeGetCustomerSymAddAskResult(std::string content)
{
    return readResult(content, "decodeGetCustomerSymAddAskResult");
}

bool CustomerSymDataManager::decodeGetCustomerSymHowResult(std::string content)
{
    return readResult(content, "decodeGetCustomerSymHowResult");
}

bool CustomerSymDataManager::decodeGetCustomerSymCheckIndex(std::string content)
{
    CustomerServiceSystemResponse reply;
    if (!readPage(content, reply, "decodeGetCustomerSymCheckIndex")) return false;
    // Runs after readPage so that a refused reply keeps the old list. It also creates the index
    // when there is none, which the direct uses of symIndex below rely on, and lowers indexNoMore,
    // so the next line only has to raise it.
    cleanCustomerSymIndexData();
    if (isNoMore(reply)) symIndex->indexNoMore = true;
    insertAtFront(reply, symIndex->indexList, false);
    return true;
}

bool CustomerSymDataManager::decodeGetCustomerSymCheckIndexAdd(std::string content)
{
    CustomerServiceSystemResponse reply;
    if (!readPage(content, reply, "decodeGetCustomerSymCheckIndexAdd")) return false;
    CustomerSymIndex* index = getCustomerSymIndexData();
    index->indexNoMore = addFurtherPage(reply, index->indexList, false);
    return true;
}

bool CustomerSymDataManager::decodeGetCustomerSymCheckDesc(std::string content)
{
    CustomerServiceSystemResponse reply;
    if (!readPage(content, reply, "decodeGetCustomerSymCheckDesc")) return false;
    // A thread opened before any list page still gets its messages.
    CustomerSymIndex* index = getCustomerSymIndexData();
    // Only the thread is reset, so the question list and its page number survive the opening of a
    // thread.
    index->descList->removeAllObjects();
    index->descPageNo = 1;
    index->descNoMore = isNoMore(reply);
    insertAtFront(reply, index->descList, true);
    return true;
}

bool CustomerSymDataManager::decodeGetCustomerSymCheckDescAdd(std::string content)
{
    CustomerServiceSystemResponse reply;
    if (!readPage(content, reply, "decodeGetCustomerSymCheckDescAdd")) return false;
    CustomerSymIndex* index = getCustomerSymIndexData();
    // descPageNo stays as it was; only the messages and the end flag change.
    index->descNoMore = addFurtherPage(reply, index->descList, true);
    return true;
}
