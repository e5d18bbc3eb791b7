/*
 * Turns the replies of the equipment list, enhance, sale, inherit and synthesis services into
 * records that the getters hand out. Each decoder parses first and returns false with nothing
 * changed when that fails. The list decoder also rejects a failed result or an unexpected page;
 * the others return true for a readable reply and pass the server's verdict on separately. List
 * rows are new records, while the single equipment and enhance records are made once and
 * overwritten in place. List type, page number, end flag and added count together describe the
 * paged equipment list.
 */
#include "Data/EquipmentData.h"

#include "Data/Equipment.h"
#include "Data/EquipmentEnhance.h"
#include "Data/EquipmentSynthetizeNeedItem.h"
#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "engine/base/Log.h"

#include "EquipmentEnhanceService.pb.h"
#include "EquipmentInheriteService.pb.h"
#include "EquipmentService.pb.h"
#include "EquipmentSynthetizeService.pb.h"
#include "storeService.pb.h"

#include <algorithm>

namespace {

// Copies a field the wire record carries, with its debug line.
void copyField(bool present, const std::string& from, std::string& to, const char* field)
{
    // An absent field leaves the target alone: a new record keeps its default, a reused one the
    // value of an earlier reply.
    if (!present) return;
    to = from;
    engine::log("[EquipmentData] %s = %s", field, to.c_str());
}

void copyField(bool present, int from, int& to, const char* field)
{
    if (!present) return;
    to = from;
    engine::log("[EquipmentData] %s = %d", field, to);
}

// Adds a blank record to the list first and returns it for filling, so the list already holds it
// while the caller writes. Works for a record type with a static create().
template <class Record>
Record* appendNew(engine::Array* list)
{
    Record* record = Record::create();
    list->addObject(record);
    return record;
}

} // namespace

EquipmentData* EquipmentData::create()
{
    return engine::createAutoreleased<EquipmentData>();
}

// The decoders write into these lists and records without a null check, so init must run before
// the first reply is decoded.
bool EquipmentData::init()
{
    equipmentList = engine::Array::create();
    equipmentEnhanceList = engine::Array::create();
    needItems = engine::Array::create();
    equipment = Equipment::create();
    synthetizeEquipment = Equipment::create();
    equipmentEnhanceJM = EquipmentEnhance::create();
    equipmentEnhanceSM = EquipmentEnhance::create();
    inheriteSrcEquipment = Equipment::create();
    inheriteDesEquipment = Equipment::create();
    listType = EquipmentEnum_EquipmentListType_NORMAL;
    return true;
}

EquipmentData::~EquipmentData()
{
    cleanEquipmentData();
}

engine::Array* EquipmentData::getEquipmentList() const
{
    return equipmentList;
}

engine::Array* EquipmentData::getEquipmentEnhanceList() const
{
    return equipmentEnhanceList;
}

engine::Array* EquipmentData::getNeedItems() const
{
    return needItems;
}

// Null for a position outside the list.
Equipment* EquipmentData::getEquipmentAt(int index) const
{
    return recordAt<Equipment>(equipmentList, index);
}

int EquipmentData::getEquipmentListSize() const
{
    return recordCount(equipmentList);
}

EquipmentEnhance* EquipmentData::getEquipmentEnhanceAt(int index) const
{
    return recordAt<EquipmentEnhance>(equipmentEnhanceList, index);
}

int EquipmentData::getEquipmentEnhanceListSize() const
{
    return recordCount(equipmentEnhanceList);
}

// Removes the rows only. Type, page number and end flag keep their values, so reloading from the
// start takes a first page, which resets them when it is decoded.
void EquipmentData::cleanEquipmentList()
{
    equipmentList->removeAllObjects();
}

void EquipmentData::cleanEquipmentEnhanceList()
{
    equipmentEnhanceList->removeAllObjects();
}

void EquipmentData::cleanNeedItems()
{
    needItems->removeAllObjects();
}

// Empties the three lists; the single equipment and enhance records keep their last values.
void EquipmentData::cleanEquipmentData()
{
    cleanEquipmentList();
    cleanEquipmentEnhanceList();
    cleanNeedItems();
}

Equipment* EquipmentData::getEquipment() const
{
    return equipment;
}

Equipment* EquipmentData::getSynthetizeEquipment() const
{
    return synthetizeEquipment;
}

Equipment* EquipmentData::getInheriteSrcEquipment() const
{
    return inheriteSrcEquipment;
}

Equipment* EquipmentData::getInheriteDesEquipment() const
{
    return inheriteDesEquipment;
}

EquipmentEnhance* EquipmentData::getEquipmentEnhanceJM() const
{
    return equipmentEnhanceJM;
}

EquipmentEnhance* EquipmentData::getEquipmentEnhanceSM() const
{
    return equipmentEnhanceSM;
}

EquipmentEnum_EquipmentListType EquipmentData::getListType() const
{
    return listType;
}

// Changes the type alone. The rows stay until the next accepted page that is a first page or has a
// type other than the one stored here.
void EquipmentData::setListType(EquipmentEnum_EquipmentListType type)
{
    listType = type;
}

int EquipmentData::getPageNo() const
{
    return pageNo;
}

// The stored number decides which page the list decoder accepts next: with 3 stored, only page 4
// or page 1 gets in.
void EquipmentData::setPageNo(int page)
{
    pageNo = page;
}

bool EquipmentData::getNoMore() const
{
    return noMore;
}

void EquipmentData::setNoMore(bool value)
{
    noMore = value;
}

// The number of rows the last accepted page added, 0 for an empty page, unless the setter has
// changed it since. A rejected page leaves the older count.
int EquipmentData::getAddedCount() const
{
    return addedCount;
}

void EquipmentData::setAddedCount(int count)
{
    addedCount = count;
}

// Merges the reply into the record instead of replacing it. A reused record that holds level 5
// still holds 5 after a reply without a level. The pick mark is not part of the reply and is left
// as it is.
void EquipmentData::decodeEquipment(EquipmentBuf& buf, Equipment* record)
{
    copyField(buf.has_id(), buf.id(), record->id, "id");
    copyField(buf.has_ownerid(), buf.ownerid(), record->ownerId, "ownerId");
    copyField(buf.has_wearername(), buf.wearername(), record->wearerName, "wearerName");
    copyField(buf.has_modelid(), buf.modelid(), record->modelId, "modelId");
    copyField(buf.has_name(), buf.name(), record->name, "name");
    copyField(buf.has_quality(), buf.quality(), record->quality, "quality");
    copyField(buf.has_recyclable(), buf.recyclable(), record->recyclable, "recyclable");
    copyField(buf.has_recycleprice(), buf.recycleprice(), record->recyclePrice, "recyclePrice");
    copyField(buf.has_life(), buf.life(), record->life, "life");
    copyField(buf.has_normalattack(), buf.normalattack(), record->normalAttack, "normalAttack");
    copyField(buf.has_normaldefense(), buf.normaldefense(), record->normalDefense, "normalDefense");
    copyField(buf.has_trickattack(), buf.trickattack(), record->trickAttack, "trickAttack");
    copyField(buf.has_trickdefense(), buf.trickdefense(), record->trickDefense, "trickDefense");
    copyField(buf.has_spellattack(), buf.spellattack(), record->spellAttack, "spellAttack");
    copyField(buf.has_spelldefense(), buf.spelldefense(), record->spellDefense, "spellDefense");
    copyField(buf.has_enhancename(), buf.enhancename(), record->enhanceName, "enhanceName");
    copyField(buf.has_spriteid(), buf.spriteid(), record->spriteId, "spriteId");
    copyField(buf.has_enhance(), buf.enhance(), record->enhance, "enhance");
    copyField(buf.has_level(), buf.level(), record->level, "level");
    copyField(buf.has_reason(), buf.reason(), record->reason, "reason");
    // Limits the copy to the six slots of the record. Eight careers in the reply fill the slots
    // with the first six; two careers write slots 0 and 1 and leave the other four as they were,
    // which is -1 in a new record.
    const int careers = std::min(buf.carrertype_size(), static_cast<int>(record->carrerType.size()));
    // Elements of a repeated field have no presence of their own, hence the constant true.
    for (int i = 0; i < careers; ++i) copyField(true, buf.carrertype(i), record->carrerType[i], "carrerType");
}

// Follows the same merge rule as the equipment decoder, but writes no debug lines.
void EquipmentData::decodeEquipmentEnhance(EquipmentEnhanceBuf& buf, EquipmentEnhance* step)
{
    if (buf.has_id()) step->id = buf.id();
    if (buf.has_enhancelevel()) step->enhanceLevel = buf.enhancelevel();
    if (buf.has_life()) step->life = buf.life();
    if (buf.has_normalattack()) step->normalAttack = buf.normalattack();
    if (buf.has_normaldefense()) step->normalDefense = buf.normaldefense();
    if (buf.has_trickattack()) step->trickAttack = buf.trickattack();
    if (buf.has_trickdefense()) step->trickDefense = buf.trickdefense();
    if (buf.has_spellattack()) step->spellAttack = buf.spellattack();
    if (buf.has_spelldefense()) step->spellDefense = buf.spelldefense();
    if (buf.has_money()) step->money = buf.money();
    if (buf.has_enhancename()) step->enhanceName = buf.enhancename();
}

// Appends one page of the equipment list. A false return covers unreadable content, a failed
// result and a page out of turn, and in each case the rows and the paging stay as they were.
bool EquipmentData::decodeEquipmentListProtoData(std::string content)
{
    EquipmentResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeEquipmentListProtoData List date = NULL",
                           "[GameDataManager] decode Equipment List ProtoData list fail!")) {
        return false;
    }
    if (reply.result() == EquipmentEnum_ResulttType_Fail) return false;
    // The reply carries the request it answers. Page and type are taken from there, so a late
    // reply is judged by what was asked for then.
    const int page = reply.request().pageno();
    const EquipmentEnum_EquipmentListType type = reply.request().listtype();
    // An out-of-order or repeated page is dropped.
    if (page != 1 && page != pageNo + 1) return false;
    // A first page always starts the list afresh, even for the same type, so a refresh does not
    // double the rows. A following page does so only when its type differs from the stored one.
    if (type != listType || page == 1) {
        cleanEquipmentList();
        listType = type;
        noMore = false;
        pageNo = 1;
    }
    pageNo = page;
    // The mutable accessor is needed because the record decoder takes a non-const reference.
    for (int i = 0; i < reply.equipmentbuf_size(); ++i) {
        decodeEquipment(*reply.mutable_equipmentbuf(i), appendNew<Equipment>(equipmentList));
    }
    addedCount = reply.equipmentbuf_size();
    // A reply marked as the last may still carry rows, and those have been appended above. The
    // flag is only raised here; a fresh start of the list lowers it.
    if (reply.equipmentbuf_size() == 0 || reply.result() == EquipmentEnum_ResulttType_NoMore) noMore = true;
    return true;
}

// True means that the reply was readable, not that the enhancement succeeded; the verdict is in
// the stored result type. The text is written only when the reply has one, so the caller's string
// may come back unchanged.
bool EquipmentData::decodeEquipmentEnhanceListProtoData(std::string content, std::string& resultText)
{
    EquipmentEnhanceResponse reply;
    if (!parseServiceReply(content, reply,
                           "[GameDataManager] decodeEquipmentEnhanceListProtoData List date = NULL",
                           "[GameDataManager] decode Equipment Enhance List ProtoData list fail!")) {
        return false;
    }
    if (reply.has_result()) resultText = reply.result();
    enhanceResultType = reply.resultttype();
    // Any other result ends here, before the cleaning, so the earlier steps and equipment stay
    // available after a refusal.
    if (reply.resultttype() != EquipmentEnhanceEnum_ResulttType_Success) return true;
    cleanEquipmentEnhanceList();
    // Updates the single equipment record, the same one a successful synthesis writes to.
    if (reply.has_equipmentbuf()) decodeEquipment(*reply.mutable_equipmentbuf(), equipment);
    for (int i = 0; i < reply.equipmentenhancebuf_size(); ++i) {
        decodeEquipmentEnhance(*reply.mutable_equipmentenhancebuf(i), appendNew<EquipmentEnhance>(equipmentEnhanceList));
    }
    return true;
}

// Reports the outcome of a sale without touching the equipment list, so sold items stay in it
// until the list is cleaned or loaded again. When it returns false, both outputs are unchanged.
bool EquipmentData::decodeEquipmentSaleProtoData(std::string content, StoreEnum_StoreResulttType& result,
                                                 std::string& resultText)
{
    StoreResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeEquipmentSaleProtoData date = NULL",
                           "[GameDataManager] decode Equipment Sale ProtoData fail!")) {
        return false;
    }
    // A readable reply without a result counts as a failure, and a missing text becomes an empty
    // one, so neither output keeps a value from before the call.
    result = reply.has_result() ? reply.result() : StoreEnum_StoreResulttType_Fail;
    resultText = reply.has_resultcontent() ? reply.resultcontent() : std::string();
    return true;
}

// Each part of the reply is stored only when present. A missing result type, text or cost
// therefore leaves the value of an earlier reply in place.
bool EquipmentData::decodeEquipmentInheriteProtoData(std::string content)
{
    EquipmentInheriteResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeEquipmentInheriteProtoData date = NULL",
                           "[GameDataManager] decode Equipment Inherite ProtoData fail!")) {
        return false;
    }
    if (reply.has_resulttype()) inheriteResultType = reply.resulttype();
    // The two enhance records are refreshed only by the answer to choosing a target; replies to
    // other request types leave them as they were.
    if (reply.request().requesttype() == EquipmentInheriteEnum_RequestType_SelectTarget) {
        if (reply.has_jmequipmentenhancebuf()) {
            decodeEquipmentEnhance(*reply.mutable_jmequipmentenhancebuf(), equipmentEnhanceJM);
        }
        if (reply.has_smequipmentenhancebuf()) {
            decodeEquipmentEnhance(*reply.mutable_smequipmentenhancebuf(), equipmentEnhanceSM);
        }
    }
    if (reply.has_result()) inheriteResult = reply.result();
    if (reply.has_inheritbyjmcost()) inheritByJMCost = reply.inheritbyjmcost();
    if (reply.has_inheritbysmcost()) inheritBySMCost = reply.inheritbysmcost();
    return true;
}

// Returns true for a readable reply whatever its verdict. Without a result type no record changes
// and the caller's result stays as passed in, so the caller should set it beforehand.
bool EquipmentData::decodeEquipmentSynthetizeProtoData(std::string content, std::string& failReason,
                                                       EquipmentSynthetizeEnum_ResulttType& result)
{
    EquipmentSynthetizeResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeEquipmentSynthetizeProtoData date = NULL",
                           "[GameDataManager] decode Equipment Synthetize ProtoData fail!")) {
        return false;
    }
    if (reply.has_resulttype()) {
        result = reply.resulttype();
        const bool success = result == EquipmentSynthetizeEnum_ResulttType_Success;
        // A level mismatch also brings the recipe, so the needed items and the minimum level are
        // filled in on that refusal too.
        if ((success || result == EquipmentSynthetizeEnum_ResulttType_Synthetize_LevelNotMatch) &&
            reply.has_euipmentsynthetizebuf()) {
            EquipmentSynthetizeBuf& synthesis = *reply.mutable_euipmentsynthetizebuf();
            // No presence check is needed: an absent equipment message reads as an empty one, and
            // the merge then changes nothing.
            decodeEquipment(*synthesis.mutable_equipmentbuf(), synthetizeEquipment);
            // The needs are appended below, so without this step a recipe with three needs would
            // show six after being received twice.
            cleanNeedItems();
            for (const EquipmentSynthetizeNeedItemBuf& need : synthesis.needitems()) {
                EquipmentSynthetizeNeedItem* item = appendNew<EquipmentSynthetizeNeedItem>(needItems);
                // These fields are copied without presence checks, so a missing count or owned
                // amount arrives as 0.
                item->goodsType = need.goodstype();
                item->goodsModelId = need.goodsmodelid();
                item->goodsModelName = need.goodsmodelname();
                item->count = need.count();
                item->description = need.description();
                item->own = need.own();
                item->spriteId = need.spriteid();
            }
            synthetizeMinLevel = synthesis.minlevel();
        }
        // Only a success updates the single equipment record. The recipe's equipment goes to a
        // separate record above, so looking at a recipe does not overwrite this one.
        if (success && reply.has_equipmentbuf()) decodeEquipment(*reply.mutable_equipmentbuf(), equipment);
    }
    // Stands outside the result-type check, so a reason is passed on even when the reply names no
    // result type. Without a reason the caller's string is left alone.
    if (reply.has_failreason()) failReason = reply.failreason();
    return true;
}
