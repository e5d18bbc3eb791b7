/*
 * Fills one row of a goods list from a record and turns its button press into a request through
 * the owning screen. The loader builds the row from its layout, which binds the labels and hands
 * over the fixed texts; only then can updateItemFor combine those texts with a record. The row
 * keeps a copy of the record's id, not the record, so the button works without looking into the
 * list again. The goods data, shared with the owner, decides between the request and the bag-full
 * notice.
 */
#include "Scene/NewStore/TGoodsItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/GameGoods.h"
#include "Data/GoodsData.h"
#include "Scene/NewStore/ExpandTips.h"
#include "Scene/NewStore/TempStoreLayer.h"

#include "engine/base/Array.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "storeService.pb.h"

#include <algorithm>

namespace {

constexpr const char* kCouponKey = "Store_COUPON";
constexpr std::int64_t kSecondsPerHour = 60 * 60;
constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;

} // namespace

TGoodsItem* TGoodsItem::create()
{
    return engine::createAutoreleased<TGoodsItem>();
}

bool TGoodsItem::init()
{
    if (!engine::Layer::init()) return false;
    // A row without goods data fails to initialise, which is why the button handler uses the
    // pointer unchecked.
    m_GoodsData = GameDataManager::shareManager()->getGoodsData();
    return m_GoodsData != nullptr;
}

void TGoodsItem::updateItemAtIndex(int index, engine::Array* list)
{
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->count()) return;
    // An element of another type casts to null, and updateItemFor then leaves the row untouched.
    updateItemFor(dynamic_cast<GameGoods*>(list->objectAtIndex(static_cast<std::size_t>(index))));
}

void TGoodsItem::updateItemFor(const GameGoods* goods)
{
    if (!goods) return;
    m_GoodsId = goods->id;
    if (m_Sprite) {
        // Only the frame is taken over, so the bound sprite keeps its place in the layout; without
        // a picture it keeps the frame it had.
        if (engine::Sprite* picture = ToolsUtil::createSpriteFromPng(goods->spriteId)) {
            m_Sprite->setDisplayFrame(picture->displayFrame());
        }
    }
    if (m_Count) m_Count->setString(std::to_string(goods->count).c_str());
    if (m_Name) m_Name->setString(goods->name.c_str());
    // This must follow the name's setString, because the width is that of the new text: a name at
    // x 100 and 80 wide puts the kind label at x 180. The label's own y is kept.
    if (m_Type && m_Name) {
        const engine::Point name = m_Name->getPosition();
        m_Type->setPosition(engine::Point(name.x + m_Name->getContentSize().width, m_Type->getPosition().y));
    }

    const bool equipment = goods->goodsTypeBuf == StoreEnum_GoodsTypeBuf_EQUIPMENT;
    const bool hero = goods->goodsTypeBuf == StoreEnum_GoodsTypeBuf_HERO;
    // Whatever is neither equipment nor a hero counts as plain goods. For the next two labels a
    // hero is treated as goods too, showing the description instead of the enhancement level.
    if (m_Type) m_Type->setString((equipment ? m_TypeWeapon : hero ? m_TypeHero : m_TypeGoods).c_str());
    if (m_LevelTips) m_LevelTips->setString((equipment ? m_StrengthLevel : m_GoodsDescription).c_str());
    if (m_Level) {
        m_Level->setString(
            (equipment ? goods->equipmentDetail.enhanceName : goods->goodsDetail.description).c_str());
    }
    if (m_Price) {
        const std::string coupon = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(kCouponKey);
        m_Price->setString((std::to_string(goods->recyclePrice) + coupon).c_str());
    }
    if (m_EffectiveTime) m_EffectiveTime->setString(timeLeftText(goods->deadline).c_str());
}

std::string TGoodsItem::timeLeftText(std::int64_t deadlineMillis) const
{
    // The deadline comes in milliseconds and the clock in seconds, hence the division before
    // subtracting. With 93600 seconds left, days is 1 and the remaining 7200 seconds give 2 hours;
    // a remainder under an hour is dropped.
    const std::int64_t left = std::max<std::int64_t>(0, deadlineMillis / 1000 - ToolsUtil::getCurrentTime());
    const std::int64_t days = left / kSecondsPerDay;
    const std::int64_t hours = (left % kSecondsPerDay) / kSecondsPerHour;
    return std::to_string(days) + m_Day + std::to_string(hours) + m_DealTips;
}

void TGoodsItem::onAddToStorePressed(engine::Ref*, unsigned int)
{
    if (!m_Owner) return;
    // The difference is the number of free cells: 50 of 50 gives 0 and brings the notice, 49 of 50
    // gives 1 and sends the request.
    if (m_GoodsData->maxCount - m_GoodsData->currentCount < 1) {
        showBagFullTips();
        return;
    }
    m_Owner->sendAddToPakageRequest(m_GoodsId);
}

void TGoodsItem::showBagFullTips()
{
    ExpandTips* tips = ExpandTipsLoader::load();
    if (!tips) return;
    // The notice needs the owner before it is shown, since its confirmation goes to that screen.
    tips->owner = m_Owner;
    tips->showBagFull();
    ToolsUtil::setScaleAction(tips, 0.0f, true);
    ScenesManager::shareManage()->addSubLayer(tips);
}

const engine::LayoutBindingTable& TGoodsItem::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<TGoodsItem>()
                                  .member("m_AddToStore", &TGoodsItem::m_AddToStore)
                                  .member("m_Sprite", &TGoodsItem::m_Sprite)
                                  .member("m_Name", &TGoodsItem::m_Name)
                                  .member("m_Count", &TGoodsItem::m_Count)
                                  .member("m_Type", &TGoodsItem::m_Type)
                                  .member("m_Level", &TGoodsItem::m_Level)
                                  .member("m_Price", &TGoodsItem::m_Price)
                                  .member("m_LevelTips", &TGoodsItem::m_LevelTips)
                                  .member("m_EffectiveTime", &TGoodsItem::m_EffectiveTime)
                                  .member("m_BG", &TGoodsItem::m_BG)
                                  .control("onAddToStorePressed", &TGoodsItem::onAddToStorePressed);
    return table;
}

bool TGoodsItem::assignCustomProperty(engine::Ref*, const char* propertyName, const engine::LayoutPropertyValue& value)
{
    // Pointers to members let one static table serve every row; the target string is picked
    // through this.
    static const std::pair<const char*, std::string TGoodsItem::*> texts[] = {
        {"Day", &TGoodsItem::m_Day},
        {"DealTips", &TGoodsItem::m_DealTips},
        {"Type_Weapon", &TGoodsItem::m_TypeWeapon},
        {"Type_Hero", &TGoodsItem::m_TypeHero},
        {"Type_Goods", &TGoodsItem::m_TypeGoods},
        {"Goods_Description", &TGoodsItem::m_GoodsDescription},
        {"Strength_Level", &TGoodsItem::m_StrengthLevel},
    };
    // As a std::string the name is compared by its characters; two const char pointers would be
    // compared by address.
    const std::string name = propertyName;
    for (const auto& [key, slot] : texts) {
        if (name == key) {
            this->*slot = value.stringValue();
            return true;
        }
    }
    return false;
}

TGoodsItemNodeLoader* TGoodsItemNodeLoader::loader()
{
    return engine::createAutoreleased<TGoodsItemNodeLoader>();
}

TGoodsItem* TGoodsItemNodeLoader::load()
{
    return LayoutLoader::load<TGoodsItem>(loader());
}
