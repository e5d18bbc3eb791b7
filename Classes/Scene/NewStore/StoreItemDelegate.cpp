/*
 * Gives bag rows an empty default fill, so overriding is optional.
 */
#include "Scene/NewStore/StoreItemDelegate.h"

void StoreItemDelegate::updateItemAtIndex(engine::Node*, int, engine::Array*) {}
