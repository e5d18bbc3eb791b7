/*
 * Creates autoreleased place records, which last only while something retains them.
 */
#include "Data/MaterialPlace.h"

MaterialPlace* MaterialPlace::create()
{
    return engine::createAutoreleased<MaterialPlace>();
}
