/*
 * Turns the gift service's replies into the gift list and one gift description, which the screens
 * then read. Each decoder parses first and leaves on unreadable content; the list and description
 * decoders also leave on a failure result, keeping its reason, and only then clean the old data
 * and copy the new records in. The clean also sets m_refilled, the one flag that the list and the
 * description share. The next release of either kind reads that flag to decide whether to drop its
 * data, and lowers it.
 */
#include "Data/GiftDataManager.h"

#include "Data/GameDataManager.h"
#include "Data/GameGift.h"
#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "giftService.pb.h"

#include <utility>

namespace {

constexpr const char* kUnreadable = "[GiftDataManager] Parse GiftResponse fail";

bool readGiftReply(const std::string& content, GiftResponse& reply, const char* emptyLine)
{
    return parseServiceReply(content, reply, emptyLine, kUnreadable);
}

// A reply without a result counts as accepted, so only an explicit result other than Success stops
// a decoder.
bool isFailure(const GiftResponse& reply)
{
    return reply.has_result() && reply.result() != GiftEnum_GiftResulttType_Success;
}

// Copies just the fields the reply carries; an absent one keeps the value GameGift was created
// with. Null when the record can't be created, and the caller then skips that gift.
GameGift* giftFrom(const GiftBuf& source)
{
    GameGift* gift = GameGift::create();
    if (!gift) return nullptr;
    if (source.has_id()) gift->id = source.id();
    if (source.has_count()) gift->count = source.count();
    if (source.has_gifttype()) gift->giftType = source.gifttype();
    if (source.has_content()) gift->content = source.content();
    if (source.has_name()) gift->name = source.name();
    if (source.has_status()) gift->status = source.status();
    if (source.has_progress()) gift->progress = source.progress();
    if (source.has_spriteid()) gift->spriteId = source.spriteid();
    return gift;
}

GiftGoodItem* goodsFrom(const GiftGoodsBuf& source)
{
    GiftGoodItem* goods = GiftGoodItem::create();
    if (!goods) return nullptr;
    if (source.has_goodsname()) goods->goodsName = source.goodsname();
    if (source.has_spriteid()) goods->spriteId = source.spriteid();
    if (source.has_count()) goods->count = source.count();
    return goods;
}

} // namespace

GiftGoodItem* GiftGoodItem::create()
{
    return engine::createAutoreleased<GiftGoodItem>();
}

GiftDescData* GiftDescData::create()
{
    return engine::createAutoreleased<GiftDescData>();
}

// clearData and the description decoder use goods without a null check, so the array has to exist
// from here on.
bool GiftDescData::init()
{
    engine::assignRetained(goods, engine::Array::create());
    return goods != nullptr;
}

GiftDescData::~GiftDescData()
{
    engine::assignRetained<engine::Array>(goods, nullptr);
}

void GiftDescData::clearData()
{
    title.clear();
    resultTitle.clear();
    nextTips.clear();
    progress.clear();
    goods->removeAllObjects();
}

GiftDataManager* GiftDataManager::create()
{
    return engine::createAutoreleased<GiftDataManager>();
}

bool GiftDataManager::init()
{
    engine::assignRetained(m_giftList, engine::Array::create());
    return m_giftList != nullptr;
}

GiftDataManager::~GiftDataManager()
{
    engine::assignRetained<engine::Array>(m_giftList, nullptr);
    engine::assignRetained<GiftDescData>(m_giftDescData, nullptr);
}

bool GiftDataManager::decodeGiftListProtoData(std::string content)
{
    GiftResponse reply;
    if (!readGiftReply(content, reply, "[GiftDataManager] decodeGiftListProtoData = NULL")) return false;
    if (isFailure(reply)) {
        m_errorMessage = reply.failreason();
        return false;
    }
    // Leaves ahead of the clean and of the hub's fields, so login days and draws in a reply
    // without gifts are not taken either.
    if (reply.item_size() == 0) return false;
    cleanGiftData();
    for (const GiftBuf& source : reply.item()) {
        if (GameGift* gift = giftFrom(source)) m_giftList->addObject(gift);
    }
    GameDataManager* hub = GameDataManager::shareManager();
    if (reply.has_continueloginday()) hub->continueLoginDay = reply.continueloginday();
    if (reply.has_remaindrawcount()) hub->remainDrawCount = reply.remaindrawcount();
    return true;
}

bool GiftDataManager::decodeGiftDescProtoData(std::string content)
{
    GiftResponse reply;
    if (!readGiftReply(content, reply, "[GiftDataManager] decodeGiftDescProtoData = NULL")) return false;
    if (isFailure(reply)) {
        m_errorMessage = reply.failreason();
        return false;
    }
    // Clears the existing description or creates one; the lines below write through m_giftDescData
    // unchecked and depend on it.
    cleanGiftDescData();
    if (!reply.has_giftdrawdetail()) return true;
    const GiftDrawDetailBuf& detail = reply.giftdrawdetail();
    if (detail.has_nexttips()) m_giftDescData->nextTips = detail.nexttips();
    if (detail.has_progress()) m_giftDescData->progress = detail.progress();
    if (detail.has_resulttile()) m_giftDescData->resultTitle = detail.resulttile();
    if (detail.has_title()) m_giftDescData->title = detail.title();
    for (const GiftGoodsBuf& source : detail.giftgoods()) {
        if (GiftGoodItem* goods = goodsFrom(source)) m_giftDescData->goods->addObject(goods);
    }
    return true;
}

bool GiftDataManager::decodeGiftTakeProtoData(std::string content)
{
    return decodeGiftDescProtoData(std::move(content));
}

// Hands the text back to the caller alone: m_errorMessage, the list and the description stay
// untouched.
std::string GiftDataManager::decodeGiftTakeCDKey(std::string content)
{
    GiftResponse reply;
    if (!readGiftReply(content, reply, "[GiftDataManager] decodeGiftTakeCDKey = NULL")) return std::string();
    return reply.has_result() ? reply.failreason() : std::string();
}

unsigned int GiftDataManager::getGiftListSize() const
{
    return static_cast<unsigned int>(m_giftList->count());
}

GameGift* GiftDataManager::getGiftAt(int index) const
{
    return recordAt<GameGift>(m_giftList, index);
}

GiftDescData* GiftDataManager::getGiftDescData()
{
    if (!m_giftDescData) engine::assignRetained(m_giftDescData, GiftDescData::create());
    return m_giftDescData;
}

// The count is read before the removal, since afterwards it would be 0 and the flag could not
// rise.
void GiftDataManager::cleanGiftData()
{
    m_refilled = m_giftList->count() > 0;
    m_giftList->removeAllObjects();
}

void GiftDataManager::releaseGiftData()
{
    if (m_giftList->count() > 0 && !m_refilled) m_giftList->removeAllObjects();
    m_refilled = false;
}

// An existing description is cleared in place, so a pointer from getGiftDescData stays good across
// a decode. For example, a first decode creates the object and lowers the flag, and a release
// drops it; after a second decode with no release between, the flag is up, the next release only
// lowers it, and the one after drops the object.
void GiftDataManager::cleanGiftDescData()
{
    if (m_giftDescData) {
        m_refilled = true;
        m_giftDescData->clearData();
        return;
    }
    getGiftDescData();
    m_refilled = false;
}

void GiftDataManager::releaseGiftDescData()
{
    if (m_giftDescData && !m_refilled) engine::assignRetained<GiftDescData>(m_giftDescData, nullptr);
    m_refilled = false;
}

void GiftDataManager::GiftSceneCheckPlayerGuide()
{
    if (m_giftScene) m_giftScene->checkPlayerGuideInTheFuture();
}
