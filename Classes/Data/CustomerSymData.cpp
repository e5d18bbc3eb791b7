/*
 * Copies one protobuf question into a plain record, and keeps the question list and the open
 * thread with their paging. A record takes its values in init; the index allocates both arrays in
 * init, gives them up in its destructor and can restart its paging for a fresh list.
 */
#include "Data/CustomerSymData.h"

#include "engine/base/Array.h"

#include "CustomerServiceSystemService.pb.h"

CustomerSymData* CustomerSymData::create(const Question& source, bool withAsk)
{
    return engine::createAutoreleased<CustomerSymData>(source, withAsk);
}

// The header only forward-declares these enums, so their defaults are named here; init overwrites
// just those the question carries.
CustomerSymData::CustomerSymData()
    : type(CustomerServiceSystemEnum_QuestionType_RECHARGE), userType(CustomerServiceSystemEnum_UserType_USER),
      deal(CustomerServiceSystemEnum_DealStatusType_NONE), ask(CustomerServiceSystemEnum_Ask_UNABLE)
{
}

bool CustomerSymData::init(const Question& source, bool withAsk)
{
    if (source.has_id()) id = source.id();
    if (source.has_title()) title = source.title();
    if (source.has_content()) content = source.content();
    if (source.has_parent()) parent = source.parent();
    if (source.has_datetime()) datetime = source.datetime();
    if (source.has_type()) type = source.type();
    if (source.has_usertype()) userType = source.usertype();
    if (source.has_deal()) deal = source.deal();
    if (withAsk && source.has_ask()) ask = source.ask();
    return true;
}

CustomerSymIndex* CustomerSymIndex::create()
{
    return engine::createAutoreleased<CustomerSymIndex>();
}

bool CustomerSymIndex::init()
{
    engine::assignRetained(indexList, engine::Array::create());
    engine::assignRetained(descList, engine::Array::create());
    return indexList != nullptr && descList != nullptr;
}

CustomerSymIndex::~CustomerSymIndex()
{
    engine::assignRetained<engine::Array>(indexList, nullptr);
    engine::assignRetained<engine::Array>(descList, nullptr);
}

void CustomerSymIndex::cleanData()
{
    // Only indexList is emptied, though the thread's paging below restarts too. The pointer is not
    // checked, so init must have succeeded.
    indexList->removeAllObjects();
    indexPageNo = 1;
    descPageNo = 1;
    indexNoMore = false;
    descNoMore = false;
}
