/*
 * Creates blank hero records, autoreleased until a list retains them.
 */
#include "Data/EmBattleIndex.h"

EmBattleIndex* EmBattleIndex::create()
{
    return engine::createAutoreleased<EmBattleIndex>();
}
