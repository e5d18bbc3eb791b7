/*
 * Ignores errors by default and clears a destroyed delegate from every connector's slot.
 */
#include "Net/HttpDelegate.h"

#include "Net/HttpConnector.h"

void HttpDelegate::onExecuteHttpError(int, const char*)
{
}

HttpDelegate::~HttpDelegate()
{
    HttpConnector::forgetDelegate(this);
}
