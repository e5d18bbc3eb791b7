/*
 * Creates the dungeon records and copies reward goods out of protobuf buffers. Each create goes
 * through createAutoreleased, and the records that own arrays allocate them in init through one
 * shared helper, so a record whose init succeeded has arrays ready to append to. The goods copy
 * fills a list that its caller supplies.
 */
#include "Data/CopyMapNormal.h"

#include "battleService.pb.h"
#include "storeService.pb.h"

#include <initializer_list>

namespace {

// Stops at the first array that cannot be created and leaves the later ones as they were, so only
// a true result means that every listed member can be used.
bool createArrays(std::initializer_list<engine::Retained<engine::Array>*> arrays)
{
    for (engine::Retained<engine::Array>* array : arrays) {
        *array = engine::Array::create();
        if (!array->get()) return false;
    }
    return true;
}

} // namespace

// Appends without clearing, so two calls on one list join up: 2 goods and then 3 leave entries 0-1
// and 2-4. The has_ checks let an absent field keep the record's own default.
void addCopyGoods(engine::Array* list, const google::protobuf::RepeatedPtrField<GoodsBuf>& goods)
{
    for (const GoodsBuf& source : goods) {
        CopyGetGoods* item = CopyGetGoods::create();
        if (!item) continue;
        if (source.has_id()) item->id = source.id();
        if (source.has_modelid()) item->modelId = source.modelid();
        if (source.has_count()) item->count = source.count();
        if (source.has_state()) item->state = source.state();
        if (source.has_equipmenttype()) item->equipmentType = source.equipmenttype();
        if (source.has_name()) item->name = source.name();
        if (source.has_goodstypebuf()) item->goodsType = source.goodstypebuf();
        // The description sits in a nested message, so both levels must be present before it is
        // copied.
        if (source.has_equipmentdetail() && source.equipmentdetail().has_description()) {
            item->description = source.equipmentdetail().description();
        }
        if (source.has_spriteid()) item->spriteId = source.spriteid();
        list->addObject(item);
    }
}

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

// Defined here, where the battle message is complete.
CopyFightResult::~CopyFightResult() = default;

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
