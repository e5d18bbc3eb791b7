/*
 * Creates blank place records, which count as locked until given a status.
 */
#include "Data/EmBattlePlace.h"

EmBattlePlace* EmBattlePlace::create()
{
    return engine::createAutoreleased<EmBattlePlace>();
}
