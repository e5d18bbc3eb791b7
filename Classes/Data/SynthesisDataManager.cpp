/*
 * Decodes synthesis replies into two stores, one for recipe pages and one for card kinds. Each
 * decoder parses the content, checks the result and only then changes a store, so a refused reply
 * leaves the old data in place. A list decode replaces the stored page, while an add decode
 * appends to page 0 and so needs an earlier list decode. Both stores share keptMark, which decides
 * whether the next release empties the pages.
 */
#include "Data/SynthesisDataManager.h"

#include "Data/PlayerNotices.h"
#include "Data/RecordList.h"
#include "Data/ServiceReply.h"
#include "Data/SynthesisAllData.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

#include "SynthesisService.pb.h"

namespace {

// Drug lists (DRUG_SPELL and below) keep an ingredient's own count in it; card lists keep it
// in their page, as the cards every recipe of the page consumes.
constexpr int kLastDrugType = SythesisEnum_SynthetizeTypeBuf_DRUG_SPELL;

// NoMore counts as accepted because it still answers the request; the list decoders use it to
// learn that no page follows.
bool isAccepted(const SythesisResponse& reply)
{
    return reply.result() == SythesisEnum_SythesisResultType_Success ||
           reply.result() == SythesisEnum_SythesisResultType_NoMore;
}

// A refused reply's reason in the message box.
void showRefusal(const SythesisResponse& reply, const char* operation)
{
    engine::log("[SynthesisDataManager] %s result = %d", operation, static_cast<int>(reply.result()));
    PlayerNotices::messageBox(reply.failreason().c_str());
}

} // namespace

SynthesisDataManager* SynthesisDataManager::create()
{
    return engine::createAutoreleased<SynthesisDataManager>();
}

bool SynthesisDataManager::init()
{
    synthesisGoods = engine::Array::create();
    synthesisCards = engine::Array::create();
    return synthesisGoods && synthesisCards;
}

// The operation name goes into both log lines, so a failed parse can be traced to its decoder. The
// two strings are locals because parseServiceReply takes plain char pointers, which must stay
// valid during the call.
bool SynthesisDataManager::read(const std::string& content, SythesisResponse& reply, const char* operation)
{
    const std::string emptyLine = std::string("[SynthesisDataManager] ") + operation + " date = NULL";
    const std::string unreadableLine = std::string("[SynthesisDataManager] ") + operation + " Parse fail";
    return parseServiceReply(content, reply, emptyLine.c_str(), unreadableLine.c_str());
}

// Recipes are appended without clearing the page or looking for duplicates, which lets the first
// list and later pages share this method. Merging 10 recipes into a page of 20 gives 30, the new
// ones last.
void SynthesisDataManager::copyRecipes(const SythesisResponse& reply, SynthesisAllData* page)
{
    // The type comes from the echoed request, as one reply answers for one type; without it the
    // recipes get type 0.
    const int type = reply.request().has_synthetizetype() ? reply.request().synthetizetype() : 0;
    for (const SynthesisCfgBuf& source : reply.synthesiscfgbuf()) {
        SynthesisDstList* recipe = SynthesisDstList::create();
        recipe->id = source.id();
        recipe->synthetizeType = type;
        recipe->goodsSpriteId = source.goodsspriteid();
        recipe->goodsModelName = source.goodsmodelname();
        recipe->count = source.count();
        recipe->completed = source.completed();
        recipe->goodsQuality = source.goodsquality();
        for (const SynthesisNeedItemsCfgBuf& need : source.needitem()) {
            SynthesisSrcItem* ingredient = SynthesisSrcItem::create();
            ingredient->synthetizeType = type;
            ingredient->goodsSpriteId = need.goodsspriteid();
            ingredient->goodsModelId = need.goodsmodelid();
            ingredient->goodsModelName = need.goodsmodelname();
            ingredient->count = need.count();
            ingredient->description = need.descripion();
            if (type <= kLastDrugType) {
                ingredient->own = need.own();
            } else {
                // Each ingredient overwrites the page's count, so the last one read decides it.
                // This relies on the recipes of a card page consuming the same card.
                page->ownCount = need.own();
            }
            recipe->srcItems->addObject(ingredient);
        }
        page->dstList->addObject(recipe);
    }
}

bool SynthesisDataManager::decodeGetSynthesisListData(std::string content)
{
    SythesisResponse reply;
    if (!read(content, reply, "decodeGetSynthesisListData")) return false;
    // A first list without recipes is refused even on Success, so the page already held is not
    // replaced by a blank one.
    if (!isAccepted(reply) || reply.synthesiscfgbuf_size() == 0) {
        engine::log("[SynthesisDataManager] decodeGetSynthesisListData result = %d with %d recipes",
                    static_cast<int>(reply.result()), reply.synthesiscfgbuf_size());
        return false;
    }
    // Cleaning comes before the new page is added, both to keep a single page at index 0 and to
    // set keptMark from what was held before.
    cleanSynthesisGoodsData();
    SynthesisAllData* page = SynthesisAllData::create();
    // Unlike in the add decoder, a NoMore reply here still has its recipes stored.
    page->isLastPage = reply.result() == SythesisEnum_SythesisResultType_NoMore;
    copyRecipes(reply, page);
    synthesisGoods->addObject(page);
    return true;
}

bool SynthesisDataManager::decodeGetSynthesisCardListData(std::string content)
{
    SythesisResponse reply;
    if (!read(content, reply, "decodeGetSynthesisCardListData")) return false;
    if (!isAccepted(reply)) {
        showRefusal(reply, "decodeGetSynthesisCardListData");
        return false;
    }
    cleanSynthesisCardsData();
    // No recipe is needed for this reply to be valid: an empty jade list leaves an empty store and
    // still returns true.
    for (const SynthetizeJade& source : reply.jadelist()) {
        SynthesisCellPartData* card = SynthesisCellPartData::create();
        card->type = source.type();
        card->count = source.count();
        card->spriteId = source.spriteid();
        card->highlightSpriteId = source.hightlisghtspriteid();
        synthesisCards->addObject(card);
    }
    return true;
}

bool SynthesisDataManager::decodeGetSynthesisAddData(std::string content)
{
    SythesisResponse reply;
    if (!read(content, reply, "decodeGetSynthesisAddData")) return false;
    if (!isAccepted(reply)) {
        showRefusal(reply, "decodeGetSynthesisAddData");
        return false;
    }
    // The page is borrowed from the store and changed in place, so pointers to it that screens
    // hold see the added recipes.
    SynthesisAllData* page = getSynthesisGoodsIndexAt(0);
    if (!page) return false;
    // Recipes that come with NoMore are not copied. Since true is returned here as well, a caller
    // has to read isLastPage to tell the end from a merge.
    if (reply.result() == SythesisEnum_SythesisResultType_NoMore || reply.synthesiscfgbuf_size() == 0) {
        page->isLastPage = true;
        return true;
    }
    copyRecipes(reply, page);
    return true;
}

bool SynthesisDataManager::decodeGetSynthesisData(std::string content, std::string& reason)
{
    SythesisResponse reply;
    if (!read(content, reply, "decodeGetSynthesisData")) return false;
    // The reason is set before the result is judged, so the caller gets the text on success and on
    // refusal. After a failed parse it keeps what the caller passed in.
    reason = reply.failreason();
    // isAccepted is not used here: NoMore has no meaning as success for this request and is shown
    // as a refusal.
    if (reply.result() != SythesisEnum_SythesisResultType_Success) {
        showRefusal(reply, "decodeGetSynthesisData");
        return false;
    }
    return true;
}

void SynthesisDataManager::cleanMarking(engine::Array* store)
{
    // The count must be read before the removal, or the mark would always be false.
    keptMark = store->count() > 0;
    store->removeAllObjects();
}

void SynthesisDataManager::cleanSynthesisGoodsData()
{
    cleanMarking(synthesisGoods);
}

void SynthesisDataManager::cleanSynthesisCardsData()
{
    cleanMarking(synthesisCards);
}

// The mark lets a release that comes after a refill spare the new data. With one page held, a list
// decode sets the mark and stores the new page; the next release keeps that page and clears the
// mark, and the one after it empties the store. A decode into an empty store sets no mark, so the
// first release already empties it. A card decode in between rewrites the same mark.
void SynthesisDataManager::releaseSynthesisGoodsData()
{
    if (!keptMark) synthesisGoods->removeAllObjects();
    keptMark = false;
}

SynthesisAllData* SynthesisDataManager::getSynthesisGoodsIndexAt(int index) const
{
    return recordAt<SynthesisAllData>(synthesisGoods, index);
}

int SynthesisDataManager::getSynthesisGoodsSize() const
{
    return recordCount(synthesisGoods);
}

SynthesisCellPartData* SynthesisDataManager::getSynthesisCardsIndexAt(int index) const
{
    return recordAt<SynthesisCellPartData>(synthesisCards, index);
}

int SynthesisDataManager::getSynthesisCardsSize() const
{
    return recordCount(synthesisCards);
}
