#include "Data/CopyMapNormal.h"

#include <initializer_list>

namespace {

bool createArrays(std::initializer_list<engine::Retained<engine::Array>*> arrays)
{
    for (engine::Retained<engine::Array>* array : arrays) {
        *array = engine::Array::create();
        if (!array->get()) return false;
    }
    return true;
}

} // namespace

CopyGetGoods* CopyGetGoods::create()
{
    return engine::createAutoreleased<CopyGetGoods>();
}

CopyHeroIndex* CopyHeroIndex::create()
{
    return engine::createAutoreleased<CopyHeroIndex>();
}

CopyDramaMessage* CopyDramaMessage::create()
{
    return engine::createAutoreleased<CopyDramaMessage>();
}

CopyMapNormal* CopyMapNormal::create()
{
    return engine::createAutoreleased<CopyMapNormal>();
}

bool CopyMapNormal::init()
{
    return createArrays({&goodsList});
}

CopyFightResult* CopyFightResult::create()
{
    return engine::createAutoreleased<CopyFightResult>();
}

bool CopyFightResult::init()
{
    return createArrays({&goodsList, &dramaBeforeList, &dramaAfterList, &heroList});
}

CopyHookResult* CopyHookResult::create()
{
    return engine::createAutoreleased<CopyHookResult>();
}

bool CopyHookResult::init()
{
    return createArrays({&heroList, &goodsList});
}

CopyPlayer* CopyPlayer::create()
{
    return engine::createAutoreleased<CopyPlayer>();
}

CopyTeam* CopyTeam::create()
{
    return engine::createAutoreleased<CopyTeam>();
}

bool CopyTeam::init()
{
    return createArrays({&playerList});
}
