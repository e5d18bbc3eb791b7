/*
 * Makes the autoreleased task record, whose state and command start at kUnset.
 */
#include "Data/CurrentTask.h"

CurrentTask* CurrentTask::create()
{
    return engine::createAutoreleased<CurrentTask>();
}
