/*
 * Parses a god-head reply and adds its stones, heroes, exchange configurations and hunting places
 * to four lists that live as long as the holder. decodeGodHeadData checks and parses the bytes,
 * then bingdingGodHeadProtoData stores the scalars and appends the records. A reply empties lists
 * only when it reports Success, chosen by the request type it echoes, and this happens before the
 * first append so that the fresh records survive. Emptying drops the list's references, so a
 * record pointer from a getter should not be kept across a decode without retaining it.
 */
#include "Data/GodHeadData.h"

#include "Data/GodHead.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

#include "GodHeadService.pb.h"

#include <cstddef>

namespace {

int countOf(const engine::Array* list)
{
    return static_cast<int>(list->count());
}

// The cast is unchecked, so Record has to be the one type the given list is filled with. An index
// of -1 becomes 4294967295 as unsigned and fails the comparison, and so does index 0 on an empty
// list.
template <class Record>
Record* at(const engine::Array* list, int index)
{
    // Compared unsigned, so a negative index is past the end too.
    if (static_cast<unsigned int>(index) >= static_cast<unsigned int>(countOf(list))) return nullptr;
    return static_cast<Record*>(list->objectAtIndex(static_cast<std::size_t>(index)));
}

// The top-level stones keep their creation values for absent fields (index -1).
void copyPresentFields(const GodHeadBuf& source, GodHead& stone)
{
    if (source.has_uuid()) stone.uuid = source.uuid();
    if (source.has_lock()) stone.lock = source.lock();
    if (source.has_isfragment()) stone.isFragment = source.isfragment();
    if (source.has_count()) stone.count = source.count();
    if (source.has_canshell()) stone.canShell = source.canshell();
    if (source.has_spriteid()) stone.spriteId = source.spriteid();
    if (source.has_wearerid()) stone.wearerId = source.wearerid();
    if (source.has_des()) stone.des = source.des();
    if (source.has_index()) stone.index = source.index();
    if (source.has_name()) stone.name = source.name();
    if (source.has_quality()) stone.quality = source.quality();
    if (source.has_level()) stone.level = source.level();
}

// An inlaid stone takes every field, absent ones as the wire defaults (index 0).
void copyAllFields(const GodHeadBuf& source, GodHead& stone)
{
    stone.uuid = source.uuid();
    stone.lock = source.lock();
    stone.isFragment = source.isfragment();
    stone.count = source.count();
    stone.canShell = source.canshell();
    stone.spriteId = source.spriteid();
    stone.wearerId = source.wearerid();
    stone.des = source.des();
    stone.index = source.index();
    stone.name = source.name();
    stone.quality = source.quality();
    stone.level = source.level();
}

// Builds a hero with his slots and open levels, or gives null when the record can't be created.
// Fields absent from the wire keep their creation values, 0 or an empty text.
GodHeadRole* makeRole(const RoleGodheadBuf& source)
{
    GodHeadRole* role = GodHeadRole::create();
    if (!role) return nullptr;
    if (source.has_godpower()) role->godPower = source.godpower();
    if (source.has_level()) role->level = source.level();
    if (source.has_heroid()) {
        role->heroId = source.heroid();
        engine::log("heroId:%s", role->heroId.c_str());
    }
    if (source.has_heroname()) role->heroName = source.heroname();
    if (source.has_herospirite()) role->heroSpirite = source.herospirite();
    if (source.has_layinused()) role->layInUsed = source.layinused();
    for (const GodHeadOpenLevelBuf& open : source.openlevel()) {
        engine::log("index=%d, level=%d", open.index(), open.openleve());
        // Only the level is kept, and its place in the vector is its place in the reply: entries
        // (index 2, level 30) and (index 0, level 10) give openLevels 30, 10.
        role->openLevels.push_back(open.openleve());
    }
    engine::log("[GodHeadData] decodeGodHeadProtoData godheadlayout_size=%d", source.godheadlayout_size());
    for (const GodheadLayout& entry : source.godheadlayout()) {
        RoleGodHeadLayout* layout = RoleGodHeadLayout::create();
        if (!layout) continue;
        if (entry.has_index()) layout->index = entry.index();
        // layout->index is the slot from the entry, while the stone brings an index of its own. An
        // entry without a stone keeps the blank one from init, whose index is -1, not 0.
        if (entry.has_godheadbuf()) copyAllFields(entry.godheadbuf(), *layout->godHead);
        role->godHeadLayoutList->addObject(layout);
    }
    return role;
}

GodHeadCfg* makeCfg(const GodHeadCfgBuf& source)
{
    GodHeadCfg* cfg = GodHeadCfg::create();
    if (!cfg) return nullptr;
    if (source.has_id()) cfg->id = source.id();
    if (source.has_name()) cfg->name = source.name();
    if (source.has_quality()) cfg->quality = source.quality();
    if (source.has_basepower()) cfg->basePower = source.basepower();
    if (source.has_showlevel()) cfg->showLevel = source.showlevel();
    if (source.has_exchangefragment()) cfg->exchangeFragment = source.exchangefragment();
    if (source.has_exchangelevel()) cfg->exchangeLevel = source.exchangelevel();
    if (source.has_propertyname()) cfg->propertyName = source.propertyname();
    if (source.has_propertyvalue()) cfg->propertyValue = source.propertyvalue();
    if (source.has_increasevalue()) cfg->increaseValue = source.increasevalue();
    if (source.has_isshow()) cfg->isShow = source.isshow();
    if (source.has_canshell()) cfg->canShell = source.canshell();
    if (source.has_price()) cfg->price = source.price();
    if (source.has_des()) cfg->des = source.des();
    if (source.has_spriteid()) cfg->spriteId = source.spriteid();
    return cfg;
}

// A place whose count is absent stays at 0 and so counts as one that can't be hunted.
FairylandWrapper* makePlace(const FairylandCfgWrapperBuf& source)
{
    FairylandWrapper* place = FairylandWrapper::create();
    if (!place) return nullptr;
    if (source.has_count()) {
        place->count = source.count();
        engine::log("[GodHeadData] wrapperBuf.count()=%d", place->count);
    }
    if (source.has_coupon()) place->coupon = source.coupon();
    if (source.has_id()) place->id = source.id();
    if (source.has_name()) place->name = source.name();
    return place;
}

// The make functions return null when a record can't be created; that record is left out and the
// rest of the reply still goes in.
void append(engine::Array* list, engine::Ref* record)
{
    if (record) list->addObject(record);
}

} // namespace

// The four arrays are made once here and afterwards only emptied and refilled, so the methods
// below use them without a null check.
GodHeadData::GodHeadData()
{
    godHeadList = engine::Array::create();
    roleList = engine::Array::create();
    godHeadCfgList = engine::Array::create();
    fairyWrapperList = engine::Array::create();
}

// The members let go of their arrays after this body, so an array that someone else still retains
// is left empty.
GodHeadData::~GodHeadData()
{
    cleanGodHeadData();
}

// The reply is parsed into a local message, so nothing of the holder has changed when either check
// fails. True means only that the content was readable: a refusal by the service also gives true,
// and callers have to look at result and failReason.
bool GodHeadData::decodeGodHeadData(std::string content)
{
    if (content.empty()) {
        engine::log("[GameDataManager] decodeGodHeadProtoData List date = NULL");
        return false;
    }
    GodHeadResponse response;
    if (!response.ParseFromString(content)) {
        engine::log("[GameDataManager] decode GodHead List ProtoData list fail!");
        return false;
    }
    return bingdingGodHeadProtoData(response);
}

bool GodHeadData::bingdingGodHeadProtoData(const GodHeadResponse& response)
{
    if (response.has_result()) {
        result = response.result();
        // Has to come before the appends below, which would otherwise have their records wiped.
        // With any other result, or none, the lists keep their old records and the new ones go
        // behind them.
        if (result == GodHeadEnum_GodHeadResultTypeBuf_Success) emptyListsFor(response.request().requesttype());
    }
    // Reset by each reply, so an earlier refusal's text doesn't outlast it; capacity and fragment
    // instead keep their last value when a reply leaves them out.
    failReason = response.has_failreason() ? response.failreason() : std::string();
    if (response.has_capacity()) capacity = response.capacity();
    if (response.has_fragment()) fragment = response.fragment();

    engine::log("[GodHeadData] decodeGodHeadProtoData godheadbuf_size = %d", response.godheadbuf_size());
    for (const GodHeadBuf& source : response.godheadbuf()) {
        GodHead* stone = GodHead::create();
        if (!stone) continue;
        copyPresentFields(source, *stone);
        godHeadList->addObject(stone);
    }

    engine::log("[GodHeadData] decodeGodHeadProtoData RoleGodHead size = %d", response.rolegodhead_size());
    for (const RoleGodheadBuf& source : response.rolegodhead()) append(roleList, makeRole(source));

    if (response.godheadcfgbuf_size() == 0) engine::log("[GodHeadData] decodeGodHeadProtoData No GodHeadCfgBuf");
    for (const GodHeadCfgBuf& source : response.godheadcfgbuf()) append(godHeadCfgList, makeCfg(source));

    if (response.fairylandcfgwrapperbuf_size() == 0) {
        engine::log("[GodHeadData] decodeGodHeadProtoData No fairylandcfgwrapperbuf");
    }
    for (int i = 0; i < response.fairylandcfgwrapperbuf_size(); ++i) {
        engine::log("[GodHeadData] fairylandcfgwrapperbuf[%d]", i);
        append(fairyWrapperList, makePlace(response.fairylandcfgwrapperbuf(i)));
    }
    return true;
}

// Picks the lists that the reply to this request replaces; lists not named here grow by what the
// reply carries. With 3 stones held, a successful Hunt reply of 1 stone and 5 places leaves 4
// stones and 5 places, whereas AdvanceHunt would leave 1 stone and 5 places. A type without a case
// empties nothing.
void GodHeadData::emptyListsFor(int requestType)
{
    switch (requestType) {
    case GodHeadEnum_GodHeadRequestType_HuntIndex:
    case GodHeadEnum_GodHeadRequestType_Inlay:
    case GodHeadEnum_GodHeadRequestType_Outlay:
    case GodHeadEnum_GodHeadRequestType_Upgrade:
    case GodHeadEnum_GodHeadRequestType_OnekeyUpgrage:
    case GodHeadEnum_GodHeadRequestType_PackageIndex:
    case GodHeadEnum_GodHeadRequestType_Move:
    case GodHeadEnum_GodHeadRequestType_RoleMove: cleanGodHeadData(); break;
    case GodHeadEnum_GodHeadRequestType_Hunt:
    case GodHeadEnum_GodHeadRequestType_OneKeyHunt: cleanFairyWrapperList(); break;
    case GodHeadEnum_GodHeadRequestType_AdvanceHunt:
        cleanGodHeadList();
        cleanFairyWrapperList();
        break;
    case GodHeadEnum_GodHeadRequestType_AddToPackage:
    case GodHeadEnum_GodHeadRequestType_OnekeyAddToPackage:
    case GodHeadEnum_GodHeadRequestType_OnekeyShell: cleanGodHeadList(); break;
    case GodHeadEnum_GodHeadRequestType_ExchangeIndex: cleanGodHeadCfgList(); break;
    case GodHeadEnum_GodHeadRequestType_RoleGodheadList: cleanRoleList(); break;
    default: break;
    }
}

int GodHeadData::getGodHeadListSize() const
{
    return countOf(godHeadList);
}

int GodHeadData::getRoleListSize() const
{
    return countOf(roleList);
}

int GodHeadData::getGodHeadCfgListSize() const
{
    return countOf(godHeadCfgList);
}

int GodHeadData::getFairyWrapperListSize() const
{
    return countOf(fairyWrapperList);
}

GodHead* GodHeadData::getGodHeadAt(int index) const
{
    return at<GodHead>(godHeadList, index);
}

GodHeadRole* GodHeadData::getRoleAt(int index) const
{
    return at<GodHeadRole>(roleList, index);
}

GodHeadCfg* GodHeadData::getGodHeadCfgAt(int index) const
{
    return at<GodHeadCfg>(godHeadCfgList, index);
}

FairylandWrapper* GodHeadData::getFairyWrapperAt(int index) const
{
    return at<FairylandWrapper>(fairyWrapperList, index);
}

void GodHeadData::cleanGodHeadList()
{
    godHeadList->removeAllObjects();
}

void GodHeadData::cleanRoleList()
{
    roleList->removeAllObjects();
}

void GodHeadData::cleanGodHeadCfgList()
{
    godHeadCfgList->removeAllObjects();
}

void GodHeadData::cleanFairyWrapperList()
{
    fairyWrapperList->removeAllObjects();
}

// Empties the records only: result, failReason, capacity and fragment stay as the last reply set
// them.
void GodHeadData::cleanGodHeadData()
{
    cleanFairyWrapperList();
    cleanGodHeadList();
    cleanGodHeadCfgList();
    cleanRoleList();
}
