/*
 * Defines the virtual destructor out of line; it releases nothing itself.
 */
#include "Data/AbstractData.h"

AbstractData::~AbstractData() = default;
