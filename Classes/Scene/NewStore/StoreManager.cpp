/*
 * Turns actions in the bag into dialogs and changes to the local lists. A row index is resolved
 * through the list GoodsData holds for its current storeGoodsType, so the same index means another
 * record once the tab changes. Dialogs are loaded, filled from a record and then shown, and a
 * failed load leaves the bag as it was. Confirmed results come in as counts, a row index or an id;
 * the lists are edited first and the bag layer is told to redraw afterwards.
 */
#include "Scene/NewStore/StoreManager.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/GameGoods.h"
#include "Data/GoodsData.h"
#include "AppShell/ToolsUtil.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Equipment/EquipmentEnhanceLayer.h"
#include "Scene/NewStore/DevideLayer.h"
#include "Scene/NewStore/ExpandLayer.h"
#include "Scene/NewStore/GoodsDetailsLayer.h"
#include "Scene/NewStore/NewStoreLayer.h"
#include "Scene/NewStore/StoreDialogSupport.h"
#include "Scene/NewStore/TempStoreLayer.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/jni/NativeMessageBox.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include "storeService.pb.h"

#include <string>

namespace {

constexpr const char* kTipsBackground = "Texture/NEW/UI_0033.png";
constexpr const char* kTipsFont = "helvetica";
constexpr float kTipsFontSize = 18.0f;
const engine::Size kTipsBackgroundSize(445.0f, 64.0f);
const engine::Size kTipsRowSize(445.0f, 104.0f);
const engine::Point kDevidePosition(0.0f, -20.0f);
const engine::Point kDetailsPosition(0.0f, -30.0f);
constexpr int kDetailsZOrder = 5;
constexpr int kExpandZOrder = 3;
constexpr int kRecycleZOrder = 100;
constexpr const char* kResourceError = "Resource error!";

// Pops the dialog in over the running scene.
void popIn(engine::Node* dialog)
{
    ToolsUtil::setScaleAction(dialog, 0.0f, true);
    ScenesManager::shareManage()->addSubLayer(dialog);
}

// Removes the first record with the id from the list; false when none has it.
bool removeFirstWithId(engine::Array* list, const std::string& id)
{
    if (!list) return false;
    for (std::size_t i = 0; i < list->count(); ++i) {
        auto* goods = dynamic_cast<GameGoods*>(list->objectAtIndex(i));
        if (goods && goods->id == id) {
            // Returning at once matters, because the removal shifts the later indexes. A second
            // record with the same id stays.
            list->removeObjectAtIndex(i);
            return true;
        }
    }
    return false;
}

} // namespace

StoreManager* StoreManager::create(NewStoreLayer* storeLayer)
{
    return engine::createAutoreleased<StoreManager>(storeLayer);
}

bool StoreManager::init(NewStoreLayer* storeLayer)
{
    // Kept as a plain pointer: the layer holds this manager in a Retained, so a counted reference
    // back would keep both alive.
    m_StoreLayer = storeLayer;
    m_GoodsData = GameDataManager::shareManager()->getGoodsData();
    // The other methods use m_GoodsData without a null check and rely on this result.
    return m_GoodsData != nullptr;
}

void StoreManager::updateCapacity()
{
    if (!m_capacity) return;
    // With an empty prefix, 37 used cells and a maximum of 100, the label reads "37/100".
    const std::string text = m_CapacityPrefix + std::to_string(m_GoodsData->currentCount) + "/" +
                             std::to_string(m_GoodsData->maxCount);
    m_capacity->setString(text.c_str());
}

CUITableViewCell* StoreManager::createExtendTipsCell(CUITableView* table, const char* key)
{
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    texts->loadChineseInfoData();
    // The text is held in a string of its own, so it outlives the release of the loaded table on
    // the next line.
    const std::string text = texts->copyChineseNameAtKey(key);
    texts->releaseChineseInfoData();

    engine::Layer* row = engine::Layer::create();
    row->setContentSize(kTipsRowSize);
    // Works out to (222.5, 52), the shared centre of background and label; the row is 40 taller
    // than the background, which leaves a gap between it and the neighbouring rows.
    const engine::Point centre(kTipsRowSize.width / 2, kTipsRowSize.height / 2);
    if (engine::NineSliceSprite* background = engine::NineSliceSprite::create(kTipsBackground)) {
        background->setPreferredSize(kTipsBackgroundSize);
        background->setPosition(centre);
        row->addChild(background);
    }
    engine::Label* label = engine::Label::create(text.c_str(), kTipsFont, kTipsFontSize);
    label->setPosition(centre);
    row->addChild(label);

    CUITableViewCell* cell = table->dequeueEmptyCell();
    if (!cell) return nullptr;
    row->setPosition(engine::Point(0.0f, 0.0f));
    cell->addChild(row);
    return cell;
}

engine::Array* StoreManager::currentList() const
{
    return m_GoodsData->getStoreBuf(m_GoodsData->storeGoodsType);
}

GameGoods* StoreManager::getGoodsAtTouchCellIndex(int index) const
{
    engine::Array* list = currentList();
    // With three records, indexes 0 to 2 pass, while 3 and -1, the bag's touched row before any
    // touch, give null.
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->count()) return nullptr;
    return dynamic_cast<GameGoods*>(list->objectAtIndex(static_cast<std::size_t>(index)));
}

void StoreManager::cellButtonTouched(GameGoods* goods, int index)
{
    if (!goods) return;
    DevideLayer* dialog = DevideLayerLoader::load();
    if (!dialog) return;
    dialog->goodsCount = goods->count;
    dialog->maxUseCount = goods->count;
    // The row travels with the dialog, since the bag's touched row can change before the player
    // confirms.
    dialog->goodsIndex = index;
    dialog->goodsType = goods->goodsTypeBuf;
    dialog->goodsId = goods->id;
    dialog->storeLayer = m_StoreLayer;
    dialog->setPosition(kDevidePosition);
    switch (goods->toolSubType) {
    case StoreEnum_ToolSubType_BOX: dialog->devideType = DevideLayer::kOpenBox; break;
    case StoreEnum_ToolSubType_POWER:
        dialog->devideType = DevideLayer::kUsePowerTool;
        // Replaces the held count as the limit: a canEatCount of 3 gives 3, and 0 or less gives 1.
        // The model id then overwrites the record id set above.
        dialog->maxUseCount = goods->canEatCount > 0 ? goods->canEatCount : 1;
        dialog->goodsId = goods->modelId;
        break;
    default: dialog->devideType = DevideLayer::kRecycle; break;
    }
    popIn(dialog);
}

void StoreManager::showGoodsDetails(GameGoods* goods)
{
    GoodsDetailsLayer* popup = GoodsDetailsLayerLoader::load();
    if (!popup) return;
    popup->setAnchorPoint(engine::Point(0.5f, 0.5f));
    popup->setPosition(kDetailsPosition);
    popup->setZOrder(kDetailsZOrder);
    popup->setGoods(goods);
    // Read as the popup opens, so it is the row touched last, which is not looked up from the
    // goods passed in.
    popup->goodsIndex = m_StoreLayer->getTouchedCellIndex();
    popup->storeLayer = m_StoreLayer;
    popIn(popup);
}

void StoreManager::showExpandSelector()
{
    ExpandLayer* dialog = ExpandLayerLoader::load();
    if (!dialog) {
        engine::NativeMessageBox::show(kResourceError, "");
        return;
    }
    dialog->openType = ExpandLayer::kOpenedByBag;
    dialog->setZOrder(kExpandZOrder);
    dialog->storeLayer = m_StoreLayer;
    popIn(dialog);
}

void StoreManager::showTempStore()
{
    if (TempStoreLayer* store = TempStoreLayerLoader::load()) ScenesManager::shareManage()->addSubLayer(store);
}

void StoreManager::showRecyclePage()
{
    DevideLayer* dialog = DevideLayerLoader::load();
    if (!dialog) return;
    const GoodsDetailList* detail = m_GoodsData->getGoodsDetailList();
    dialog->goodsCount = detail->count;
    dialog->goodsType = detail->goodsTypeBuf;
    dialog->goodsId = detail->id;
    dialog->setPosition(kDevidePosition);
    ToolsUtil::setScaleAction(dialog, 0.0f, true);
    dialog->setZOrder(kRecycleZOrder);
    // The bag is the parent here, not the running scene, so the dialog leaves together with the
    // bag and closeStoreDialog would take its removeFromParent branch.
    m_StoreLayer->addChild(dialog);
}

void StoreManager::showTips(const char* text)
{
    WindowsTips* box = showStoreTips(text);
    // The box is already on screen by now, unlike in popIn, where the scaling is set up before
    // adding. Without a text it shows unscaled.
    if (box && text) ToolsUtil::setScaleAction(box, 0.0f, true);
}

void StoreManager::useGoodsAtIndex(int currentCount, int usedCount, int rowIndex)
{
    const int remaining = currentCount - usedCount;
    // Stored before any reload, because reloadStoreListView moves the offset by it. Using 2 of 5
    // leaves 3 and keeps the offset; using 5 of 5 leaves 0 and counts as a removed row. Equipment
    // and Hero get the mode too, although they return below.
    m_StoreLayer->setReloadScrollMode(remaining > 0 ? NewStoreLayer::kKeepOffset : NewStoreLayer::kRowRemoved);
    const int tab = m_GoodsData->storeGoodsType;
    if (tab != StoreEnum_StoreGoodsType_ALL_TYPE && tab != StoreEnum_StoreGoodsType_TOOL_Type &&
        tab != StoreEnum_StoreGoodsType_OTHERS_Type) {
        return;
    }
    // The dialog's own row: another row touched meanwhile, or a list paged anew, must not pay.
    GameGoods* goods = getGoodsAtTouchCellIndex(rowIndex);
    // A partly used stack still fills its cell, so the capacity stays as it is. When the row has
    // no record, control goes on to a reload that changes nothing in the lists.
    if (goods && remaining > 0) {
        goods->count = remaining;
        m_StoreLayer->reloadStoreListView();
        return;
    }
    // The list may hold the last reference to the record, so after this line goods is only tested
    // for null and must not be dereferenced.
    if (goods) currentList()->removeObjectAtIndex(static_cast<std::size_t>(rowIndex));
    if (tab == StoreEnum_StoreGoodsType_ALL_TYPE) {
        if (goods) {
            --m_GoodsData->currentCount;
            updateCapacity();
        }
        m_StoreLayer->reloadStoreListView();
    } else {
        // Goods and Other take the plain refresh, not the one that follows the scroll mode.
        m_StoreLayer->reloadListData();
    }
}

void StoreManager::removeGoodsWithId(const std::string& id, int tab)
{
    removeFirstWithId(m_GoodsData->getStoreBuf(tab), id);
    // The two removals are independent and their results are ignored, so an item that is missing
    // from one list still leaves the other.
    removeFirstWithId(m_GoodsData->goodsBuf, id);
    m_StoreLayer->reloadListData();
}

void StoreManager::removeCurrentItem(int index)
{
    // The lookup doubles as the range check that the removal needs. No scroll mode is set here, so
    // the reload follows the one last stored on the bag.
    if (getGoodsAtTouchCellIndex(index)) currentList()->removeObjectAtIndex(static_cast<std::size_t>(index));
    m_StoreLayer->reloadStoreListView();
}

void StoreManager::enterEquipmentAnhance()
{
    EquipmentEnhanceLayer* container = EquipmentEnhanceLayerLoader::load();
    if (!container) return;
    container->setEquipmentEnhanceLayerReturnType(EquipmentEnhanceLayer::RETURN_TYPE_STORE);
    // Keep this as the last step: the bag holds the only reference to this manager, so replacing
    // the bag can end the manager's life as well.
    ScenesManager::shareManage()->showEquipmentEnhanceLayer(container); // replaces the bag screen
}

void StoreManager::releaseImageResources() {}
