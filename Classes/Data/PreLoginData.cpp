/*
 * Sets up and releases the two objects that the pre-login results hold: init takes a reference to
 * each, and the destructor drops both.
 */
#include "Data/PreLoginData.h"

#include "engine/base/Array.h"

VersionControl* VersionControl::create()
{
    return engine::createAutoreleased<VersionControl>();
}

PreLoginData* PreLoginData::create()
{
    return engine::createAutoreleased<PreLoginData>();
}

bool PreLoginData::init()
{
    engine::assignRetained(announcementList, engine::Array::create());
    engine::assignRetained(versionControl, VersionControl::create());
    // cleanAnnouncementList uses the list without a check, so it relies on init having succeeded.
    return announcementList && versionControl;
}

PreLoginData::~PreLoginData()
{
    engine::assignRetained<engine::Array>(announcementList, nullptr);
    engine::assignRetained<VersionControl>(versionControl, nullptr);
}

void PreLoginData::cleanAnnouncementList()
{
    announcementList->removeAllObjects();
}
