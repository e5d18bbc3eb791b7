/*
 * Decodes the store service's replies into five goods lists, one per tab, plus the detail of one
 * goods item and the expand options. A page runs through decodeGameGoodsdata: the scalars are
 * taken, the no-more flags lowered, a refused page leaves, and only then are lists emptied, the
 * last page recognised and the records inserted. Emptying is asked for ahead of time through
 * eCleanStoresEmpty or cleanFlags and done when a page arrives, so the old goods stay readable
 * until then. storeGoodsType names the tab a List page belongs to and has to be right when the
 * reply is decoded.
 */
#include "Data/GoodsData.h"

#include "Data/GameGoods.h"

#include "engine/base/Log.h"

#include "storeService.pb.h"

#include <cstddef>

// While true, the next page that isn't refused empties all five tab lists before its records go
// in, and then sets this back to false. It starts true, so the first page does the same.
bool eCleanStoresEmpty = true;

namespace {

// The stats are copied by name: the seven both effects share, then the widget's own six.
template <class Buf, class Effect>
void fillSharedStats(const Buf& buf, Effect& effect)
{
    // Buf and Effect are matched by member name alone, so both messages and both effect types need
    // these seven names or the template won't compile.
    if (buf.has_life()) effect.life = buf.life();
    if (buf.has_normalattack()) effect.normalAttack = buf.normalattack();
    if (buf.has_normaldefense()) effect.normalDefense = buf.normaldefense();
    if (buf.has_trickattack()) effect.trickAttack = buf.trickattack();
    if (buf.has_trickdefense()) effect.trickDefense = buf.trickdefense();
    if (buf.has_spellattack()) effect.spellAttack = buf.spellattack();
    if (buf.has_spelldefense()) effect.spellDefense = buf.spelldefense();
}

void fillWidgetEffect(const GoodsEquipmentDetailBuf_WidgetEffectBuf& buf, WidgetEffect& effect)
{
    fillSharedStats(buf, effect);
    if (buf.has_crit()) effect.crit = buf.crit();
    if (buf.has_hit()) effect.hit = buf.hit();
    if (buf.has_dodge()) effect.dodge = buf.dodge();
    if (buf.has_oppvio()) effect.oppVio = buf.oppvio();
    if (buf.has_block()) effect.block = buf.block();
    if (buf.has_tenacity()) effect.tenacity = buf.tenacity();
}

void fillEquipmentDetail(const GoodsEquipmentDetailBuf& buf, GoodsEquipmentDetail& detail)
{
    if (buf.has_exchangestate()) detail.exchangeState = buf.exchangestate();
    if (buf.has_description()) detail.description = buf.description();
    if (buf.has_enhancename()) detail.enhanceName = buf.enhancename();
    if (buf.has_quality()) detail.quality = buf.quality();
    if (buf.has_equipmenteffect()) fillSharedStats(buf.equipmenteffect(), detail.equipmentEffect);
    if (buf.has_widgeteffectbuf()) fillWidgetEffect(buf.widgeteffectbuf(), detail.widgetEffect);
    if (buf.has_condition()) {
        if (buf.condition().has_level()) detail.condition.level = buf.condition().level();
        if (buf.condition().has_stature()) detail.condition.stature = buf.condition().stature();
    }
}

void fillHero(const GoodsHeroBuf& buf, GoodsHero& hero)
{
    if (buf.has_name()) hero.name = buf.name();
    if (buf.has_careertype()) hero.careerType = buf.careertype();
    if (buf.has_careername()) hero.careerName = buf.careername();
    if (buf.has_life()) hero.life = buf.life();
    if (buf.has_force()) hero.force = buf.force();
    if (buf.has_trick()) hero.trick = buf.trick();
    if (buf.has_spell()) hero.spell = buf.spell();
    if (buf.has_firststrike()) hero.firstStrike = buf.firststrike();
    if (buf.has_skillname()) hero.skillName = buf.skillname();
    if (buf.has_spriteid()) hero.spriteId = buf.spriteid();
    if (buf.has_headspriteid()) hero.headSpriteId = buf.headspriteid();
    if (buf.has_highlightspriteid()) hero.highLightSpriteId = buf.highlightspriteid();
    if (buf.has_heroquality()) hero.heroQuality = buf.heroquality();
}

// Each field the wire record carries; the others keep their creation values.
void fillGoods(const GoodsBuf& buf, GameGoods& goods)
{
    if (buf.has_id()) goods.id = buf.id();
    if (buf.has_modelid()) goods.modelId = buf.modelid();
    if (buf.has_count()) goods.count = buf.count();
    if (buf.has_state()) goods.state = buf.state();
    if (buf.has_equipmenttype()) goods.equipmentType = buf.equipmenttype();
    if (buf.has_name()) goods.name = buf.name();
    if (buf.has_goodstypebuf()) goods.goodsTypeBuf = buf.goodstypebuf();
    if (buf.has_toolsubtype()) goods.toolSubType = buf.toolsubtype();
    if (buf.has_spriteid()) goods.spriteId = buf.spriteid();
    if (buf.has_recycleprice()) goods.recyclePrice = buf.recycleprice();
    if (buf.has_caneatcount()) goods.canEatCount = buf.caneatcount();
    if (buf.has_deadline()) goods.deadline = buf.deadline();
    if (buf.has_goodsdetailbuf() && buf.goodsdetailbuf().has_description()) {
        goods.goodsDetail.description = buf.goodsdetailbuf().description();
    }
    if (buf.has_equipmentdetail()) fillEquipmentDetail(buf.equipmentdetail(), goods.equipmentDetail);
    if (buf.has_goodsherobuf()) fillHero(buf.goodsherobuf(), goods.goodsHero);
}

// Indexed by storeGoodsType, so the lines have to stand in the order of the tab values that
// getStoreBuf switches on.
const char* const kNoMoreLines[GoodsData::kTabCount] = {
    "No All Goods at all ~~~", "No Equipment Goods at all ~~~", "No Hero Goods at all ~~~",
    "No Tools Goods at all ~~~", "No Other Goods at all ~~~",
};

bool isTab(int tab)
{
    return tab >= 0 && tab < GoodsData::kTabCount;
}

} // namespace

ExtendDes* ExtendDes::create()
{
    return engine::createAutoreleased<ExtendDes>();
}

GoodsData::GoodsData()
{
    goodsBuf = engine::Array::create();
    equipmentsBuf = engine::Array::create();
    herosBuf = engine::Array::create();
    spiritsBuf = engine::Array::create();
    otherBuf = engine::Array::create();
    extendDesBuf = engine::Array::create();
    result = StoreEnum_StoreResulttType_Success;
}

// Looks in goodsBuf only, the list of the all-goods tab, which also receives the pages of requests
// other than List. Records are inserted at the front, so index 0 is the last record of the latest
// page put there.
GameGoods* GoodsData::getGoodsAtIndex(int index) const
{
    if (index < 0 || index >= getGoodsSize()) return nullptr;
    return static_cast<GameGoods*>(goodsBuf->objectAtIndex(static_cast<std::size_t>(index)));
}

int GoodsData::getGoodsSize() const
{
    return static_cast<int>(goodsBuf->count());
}

GoodsDetailList* GoodsData::getGoodsDetailList()
{
    return &goodsDetailList;
}

// Null for a number that is no tab, which takeGoods checks for. emptyCleanedLists doesn't check:
// it asks for 0 to kTabCount - 1, so each of those values needs a case here. The tool tab's list
// is spiritsBuf.
engine::Array* GoodsData::getStoreBuf(int tab) const
{
    switch (tab) {
    case StoreEnum_StoreGoodsType_ALL_TYPE: return goodsBuf;
    case StoreEnum_StoreGoodsType_EQUIPMENT_Type: return equipmentsBuf;
    case StoreEnum_StoreGoodsType_HERO_Type: return herosBuf;
    case StoreEnum_StoreGoodsType_TOOL_Type: return spiritsBuf;
    case StoreEnum_StoreGoodsType_OTHERS_Type: return otherBuf;
    default: return nullptr;
    }
}

void GoodsData::cleanGoodsBuf()
{
    goodsBuf->removeAllObjects();
}

void GoodsData::cleanEquipmentsBuf()
{
    equipmentsBuf->removeAllObjects();
}

void GoodsData::cleanHerosBuf()
{
    herosBuf->removeAllObjects();
}

void GoodsData::cleanSpiritsBuf()
{
    spiritsBuf->removeAllObjects();
}

void GoodsData::cleanOtherBuf()
{
    otherBuf->removeAllObjects();
}

// Empties the arrays but keeps them, so pointers from getStoreBuf stay valid while the records are
// let go. extendDesBuf and goodsDetailList are not touched.
void GoodsData::releaseStoreBuf()
{
    cleanGoodsBuf();
    cleanEquipmentsBuf();
    cleanHerosBuf();
    cleanSpiritsBuf();
    cleanOtherBuf();
}

// Reading consumes the flag: after it was set, the first call gives true and the next false.
bool GoodsData::takeBackFromTempStore()
{
    const bool wasSet = backFromTempStore;
    backFromTempStore = false;
    return wasSet;
}

// Returns true on all paths, also for a refused page, so callers learn the outcome from result and
// resultContent.
bool GoodsData::decodeGameGoodsdata(const StoreResponse& response)
{
    if (response.has_result()) {
        result = response.result();
        engine::log("[GameDataManager] decodeGoodsProtoData StoreResponse result : %d", static_cast<int>(result));
    }
    if (response.has_resultcontent()) resultContent = response.resultcontent();
    if (response.item_size() == 0) engine::log("[GameDataManager] decodeGoodsProtoData No Goods get ~~");
    if (response.has_maxcount()) {
        maxCount = response.maxcount();
        engine::log("maxCount : %d", maxCount);
    }
    if (response.has_currentcount()) {
        currentCount = response.currentcount();
        engine::log("goodsCount : %d", currentCount);
    }
    // Lowered before the refusal check, so a refused page leaves them all false, even if an
    // earlier page had been the last.
    clearNoMoreFlags();
    // A refused page is no last page and carries no records to show; the lists and the clean
    // flags wait for the next page.
    if (response.has_result() && response.result() == StoreEnum_StoreResulttType_Fail) return true;

    emptyCleanedLists();
    // Without a result a page isn't taken as the last. NO_MORE ends the list whatever the page
    // carries; otherwise a page of kPageSize - 1 records does, and a full page of kPageSize
    // doesn't, so a list that ends on a full page takes one more reply to be recognised.
    const bool lastPage = response.has_result() && (response.result() == StoreEnum_StoreResulttType_NO_MORE ||
                                                    response.item_size() < kPageSize);
    const bool isList = response.request().requesttype() == StoreEnum_StoreRequestType_List;
    if (lastPage) {
        if (!isList) {
            engine::log("No Temp Goods~~~");
            tempNoMore = true;
        } else if (isTab(storeGoodsType)) {
            engine::log("%s", kNoMoreLines[storeGoodsType]);
            noMoreByType[static_cast<std::size_t>(storeGoodsType)] = true;
        }
        noMore = true;
    }
    // Pages of other requests go to goodsBuf whatever storeGoodsType says; get() gives both
    // branches the same pointer type.
    takeGoods(response, isList ? getStoreBuf(storeGoodsType) : goodsBuf.get());
    cleanFlags.fill(false);
    eCleanStoresEmpty = false;
    return true;
}

bool GoodsData::decodeStoreResultData(const StoreResponse& response)
{
    if (response.has_result()) result = response.result();
    if (response.has_resultcontent()) {
        resultContent = response.resultcontent();
        engine::log("result : %s", resultContent.c_str());
    }
    return true;
}

// False only for Fail, and the old detail then stays. resultContent is copied along with a result
// without a presence check, so here a missing text replaces the earlier one.
bool GoodsData::decodeGetGoodsDetaildata(const StoreResponse& response)
{
    if (response.has_result()) {
        result = response.result();
        resultContent = response.resultcontent();
        if (result == StoreEnum_StoreResulttType_Fail) return false;
    }
    // A reply without items leaves the detail as it was.
    if (response.item_size() == 0) return true;
    for (int i = 0; i < response.item_size(); ++i) {
        engine::log("========Decode Goods[%d]=======", i);
        const GoodsBuf& item = response.item(i);
        // The description counts only when the item's id equals the id of the echoed request; ask
        // for one id and get another back, and the text becomes a single space.
        const bool described = item.id() == response.request().id() && item.has_goodsdetailbuf() &&
                               item.goodsdetailbuf().has_description();
        goodsDetailList.description = described ? item.goodsdetailbuf().description() : " ";
    }
    const GoodsBuf& first = response.item(0);
    if (first.has_spriteid()) goodsDetailList.spriteId = first.spriteid();
    if (first.has_goodstypebuf()) goodsDetailList.goodsTypeBuf = first.goodstypebuf();
    if (first.has_recycleprice()) goodsDetailList.recyclePrice = first.recycleprice();
    if (first.has_count()) goodsDetailList.count = first.count();
    if (first.has_id()) goodsDetailList.id = first.id();
    if (first.has_uselevel()) goodsDetailList.useLevel = first.uselevel();
    // Copied unchecked, unlike the fields above, which keep the previous item's value when absent.
    goodsDetailList.name = first.name();
    return true;
}

// The options are replaced by each reply, so one without any leaves extendDesBuf empty; maxCount
// keeps its value when absent.
bool GoodsData::decodeStoreExpandData(const StoreResponse& response)
{
    if (response.has_result()) result = response.result();
    if (response.has_resultcontent()) resultContent = response.resultcontent();
    if (response.has_maxcount()) maxCount = response.maxcount();
    extendDesBuf->removeAllObjects();
    for (const ExtendDesBuf& option : response.extenddes()) {
        ExtendDes* des = ExtendDes::create();
        if (option.has_count()) des->count = option.count();
        if (option.has_des()) des->des = option.des();
        extendDesBuf->addObject(des);
    }
    return true;
}

void GoodsData::clearNoMoreFlags()
{
    noMore = false;
    noMoreByType.fill(false);
    tempNoMore = false;
}

// The global flag empties all five lists at once, cleanFlags one tab at a time. Has to run before
// takeGoods, or the page just received would go too.
void GoodsData::emptyCleanedLists()
{
    if (eCleanStoresEmpty) releaseStoreBuf();
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (cleanFlags[static_cast<std::size_t>(tab)]) getStoreBuf(tab)->removeAllObjects();
    }
}

// Inserts each record at the front, so a page ends up reversed ahead of the older goods: a list
// holding X that receives A, then B reads B, A, X.
void GoodsData::takeGoods(const StoreResponse& response, engine::Array* list)
{
    for (int i = 0; i < response.item_size(); ++i) {
        engine::log("========Decode Goods[%d]=======", i);
        // Outside the five tabs a List page has no list: its records are dropped.
        if (!list) continue;
        GameGoods* goods = GameGoods::create();
        fillGoods(response.item(i), *goods);
        list->insertObject(goods, 0);
    }
}
