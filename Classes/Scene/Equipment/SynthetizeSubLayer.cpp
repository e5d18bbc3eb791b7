/*
 * Fills the panel from EquipmentData, sends two kinds of request and takes both replies in one
 * callback, which tells them apart by m_Pending. A successful synthesis runs as a chain: the reply
 * is decoded into the shared data, the first effect plays on the old item's picture, its end
 * starts the second on the result's picture, and the end of that one calls initUpdate. The views
 * change only in initUpdate, so they show the old item and counts until the chain is through. An
 * effect that cannot be loaded is skipped and the chain goes on to its next step.
 */
#include "Scene/Equipment/SynthetizeSubLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/Equipment.h"
#include "Data/EquipmentData.h"
#include "Data/EquipmentSynthetizeNeedItem.h"
#include "Data/GameDataManager.h"
#include "Data/MaterialData.h"
#include "Data/RecordList.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Equipment/EquipmentPropertyUpdateUtil.h"
#include "Scene/Equipment/EquipmentSetNameColorUtil.h"
#include "Scene/Equipment/EquipmentSuccessEffect.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/base/Log.h"
#include "engine/base/RetainedRow.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"

#include "EquipmentSynthetizeService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr const char* kLoading = "Loading...";
constexpr int kGuideType = 10;
// A refresh clears this tag beside the second effect's.
constexpr int kClearedTag = 1001;
// The slot the guide points at: the fourth material.
constexpr int kGuidedSlot = 3;

void showText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

} // namespace

SynthetizeSubLayer* SynthetizeSubLayer::create()
{
    return engine::createAutoreleased<SynthetizeSubLayer>();
}

bool SynthetizeSubLayer::init()
{
    if (!engine::Layer::init()) return false;
    // Borrowed from the data manager. Failing here when it is null lets the other methods use
    // m_Data without a check.
    m_Data = GameDataManager::shareManager()->getEquipmentData();
    if (!m_Data) return false;
    setTouchEnabled(true);
    return true;
}

void SynthetizeSubLayer::initUpdate()
{
    // This method is also the completion callback of the second effect, so the finished effect
    // node is taken off here.
    removeChildByTag(kClearedTag);
    removeChildByTag(kSecondEffectTag);
    // Both items must exist at this point, because showItem reads them without a null check.
    showItem(m_Data->getEquipment(), m_PrevImage, m_PrevName, m_PrevLevel, m_PrevNormalAttackTitle,
             m_PrevNormalAttack, m_PrevTrickAttackTitle, m_PrevTrickAttack);
    showItem(m_Data->getSynthetizeEquipment(), m_NextImage, m_NextName, m_NextLevel, m_NextNormalAttackTitle,
             m_NextNormalAttack, m_NextTrickAttackTitle, m_NextTrickAttack);
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    // The minimum level stands between two texts from the data file: for a level of 30 the label
    // reads the first text, then 30, then the second.
    showText(m_LevelTips, texts->copyChineseNameAtKey("DengJiYaoQiu") + std::to_string(m_Data->synthetizeMinLevel) +
                              texts->copyChineseNameAtKey("Ji"));
    // The loop covers all five slots and not just the records, so that a slot without a record is
    // hidden and does not keep the views of an earlier item.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto k = static_cast<std::size_t>(slot);
        auto* need = recordAt<EquipmentSynthetizeNeedItem>(m_Data->getNeedItems(), slot);
        if (need) {
            engine::Sprite* picture = ToolsUtil::createSpriteFromPng(need->spriteId);
            // Only the frame is taken from the temporary sprite. The layout's own sprite stays in
            // place, and with it the rectangle that touchBegan tests. If no frame can be had, the
            // slot keeps the picture it showed before.
            if (m_SlotPictures[k] && picture && picture->displayFrame()) {
                m_SlotPictures[k]->setDisplayFrame(picture->displayFrame());
            }
            // Owned comes before needed: 3 owned of 5 needed reads 3/5.
            showText(m_SlotCounts[k], std::to_string(need->own) + "/" + std::to_string(need->count));
        }
        // Visibility is set in both directions, so a slot hidden by one refresh comes back when a
        // later one has a record for it. The views are tested singly, as the layout may lack some
        // of them.
        for (engine::Node* view : {static_cast<engine::Node*>(m_SlotPictures[k]),
                                   static_cast<engine::Node*>(m_SlotBackgrounds[k]),
                                   static_cast<engine::Node*>(m_SlotCounts[k])}) {
            if (view) view->setVisible(need != nullptr);
        }
    }
}

void SynthetizeSubLayer::updateAddOnProperty(Equipment* item, std::stringstream& buffer, engine::Label* title1,
                                             engine::Label* value1, engine::Label* title2, engine::Label* value2)
{
    // The helper is a temporary with nothing kept between calls; the text buffer belongs to the
    // caller.
    EquipmentPropertyUpdateUtil().updateAddOnProperty(item, buffer, title1, value1, title2,
                                                      value2);
}

bool SynthetizeSubLayer::isTouch(engine::Touch* touch, const engine::Node* node) const
{
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space and not to the node's own. A node without a parent counts as untouched. Visibility
    // plays no part, which is why touchBegan also checks the slot against the record count.
    if (!node || !node->getParent()) return false;
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(touch->getLocation()));
}

void SynthetizeSubLayer::updateInherited()
{
    engine::LayoutAnimationManager* effect =
        EquipmentSuccessEffect::show(this, kSecondEffectPath, m_NextImage, kSecondEffectTag);
    // With no effect there is no completion callback either, so the refresh has to be made here or
    // the panel would go on showing the item as it was before the synthesis.
    if (!effect) {
        initUpdate();
        return;
    }
    // The callback is set before the sequence starts, so the end of the timeline finds it in
    // place.
    effect->setCompletedCallback(this, engine::callFuncSelector(&SynthetizeSubLayer::initUpdate));
    effect->runSequence(EquipmentSuccessEffect::kTimeline);
}

void SynthetizeSubLayer::onSynthetizePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Set before the request goes out, because the reply handler chooses its decoder by this code.
    m_Pending = kPendingSynthetize;
    // At the guide's last step this ends the guide before the request goes.
    checkPlayerGuide(0.0f);
    ScenesManager::shareManage()->showLoading(kLoading);
    // Only the item's id and the request type are sent. The level and the material counts are not
    // compared here; the result in the reply decides whether the synthesis took place.
    HttpConnectManager::shareConnectManager()->sendEquipmentSynthetizeRequest(
        m_Data->getEquipment()->id, EquipmentSynthetizeEnum_RequestType_Synthetize, this);
}

bool SynthetizeSubLayer::touchBegan(engine::Touch* touch)
{
    // A touch outside the panel's own box is dropped first, even where a material picture reaches
    // past the edge.
    if (!isTouch(touch, this)) return false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!isTouch(touch, m_SlotPictures[static_cast<std::size_t>(slot)])) continue;
        // One touch asks for one material at most.
        if (slot < recordCount(m_Data->getNeedItems())) askMaterialSource(slot);
        break;
    }
    return false;
}

void SynthetizeSubLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes before the early returns below, so a reply that is refused or cannot be decoded does
    // not leave the loading display up.
    ScenesManager::shareManage()->dimissLoading();
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    // Each branch checks the header against the command it expects before it decodes. With
    // kPendingNone neither branch runs and the content is ignored.
    if (m_Pending == kPendingSynthetize) {
        if (!connection->checkCommandForHeader(RequestEnum_Command_EquipmentSynthetize, header)) return;
        std::string failReason;
        // Starts as a failure, so a decode that returns true without setting a result does not
        // start the effects.
        EquipmentSynthetizeEnum_ResulttType result = EquipmentSynthetizeEnum_ResulttType_Fail;
        if (!m_Data->decodeEquipmentSynthetizeProtoData(content, failReason, result)) return;
        // Shown before the result is tested, so the text from the reply appears after a success as
        // well as after a refusal.
        PopTipsView::showPopMessage(this, failReason.c_str());
        if (result != EquipmentSynthetizeEnum_ResulttType_Success) return;
        MusicUtil::shareManager()->playEquipUpgradeEffect();
        // The picture still shows the old item here, since initUpdate has not run since the reply
        // was decoded.
        engine::LayoutAnimationManager* effect =
            EquipmentSuccessEffect::show(this, kFirstEffectPath, m_PrevImage, kFirstEffectTag);
        if (!effect) {
            updateInherited();
            return;
        }
        effect->setCompletedCallback(this, engine::callFuncSelector(&SynthetizeSubLayer::updateInherited));
        effect->runSequence(EquipmentSuccessEffect::kTimeline);
    } else if (m_Pending == kPendingMaterial) {
        if (!connection->checkCommandForHeader(RequestEnum_Command_MaterialService, header)) return;
        std::string failReason;
        // The reply is decoded into the MaterialData that askMaterialSource has already given a
        // name, picture and description, so the pop-up opens with both parts present.
        if (GameDataManager::shareManager()->getMaterialData()->decodeMaterialProtoData(content, &failReason)) {
            ScenesManager::shareManage()->showMaterialSubLayer();
        } else {
            PopTipsView::showPopMessage(this, failReason.c_str());
        }
    }
}

void SynthetizeSubLayer::onExecuteHttpError(int, const char* text)
{
    // m_Pending is left as it is; the next request overwrites it.
    WindowsTips::showTextAfterLoading(text);
}

void SynthetizeSubLayer::checkPlayerGuideInTheFuture()
{
    // Touch stays off until checkPlayerGuide runs, which turns it on again in its last line. Any
    // return added to that method before its end would leave the panel without touch.
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&SynthetizeSubLayer::checkPlayerGuide), 0.0f);
}

// Reached in two ways: from the scheduler after entering, and directly from the Synthesise button.
// The time argument is not used.
void SynthetizeSubLayer::checkPlayerGuide(float)
{
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    if (player->guideType == kGuideType) {
        ScenesManager* navigator = ScenesManager::shareManage();
        PlayerGuideManager* guide = PlayerGuideManager::shareManage();
        switch (player->guideStep) {
        // Of the handled steps, this is the one that does not remove the top sub-layer first.
        case 4:
            guide->newShowTipsGuide(kGuideType, 4, this);
            break;
        case 5:
            navigator->removeSubLayerAtTop();
            // The steps that point at a view, 5 and 15, also call updateGuideData; the tips steps,
            // 4 and 14, do not.
            guide->newShowActionGuide(m_SlotPictures[kGuidedSlot], false);
            PlayerGuideManager::updateGuideData();
            break;
        case 14:
            navigator->removeSubLayerAtTop();
            guide->newShowTipsGuide(kGuideType, 14, this);
            break;
        case 15:
            navigator->removeSubLayerAtTop();
            guide->newShowActionGuide(m_Synthetize, true);
            PlayerGuideManager::updateGuideData();
            break;
        case 16:
            navigator->removeSubLayerAtTop();
            guide->endPlayerGuide();
            break;
        default:
            break;
        }
    }
    // Outside the guide test, so touch also comes back for a player who is at another guide or
    // step.
    setTouchEnabled(true);
}

void SynthetizeSubLayer::onEnter()
{
    engine::Layer::onEnter();
    // The image data is loaded before initUpdate makes sprites from picture ids. All of this runs
    // on each entry, so a panel that is shown again picks up the item that is current by then.
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    initUpdate();
    checkPlayerGuideInTheFuture();
}

void SynthetizeSubLayer::onExit()
{
    // The check may still be waiting if the panel leaves before the scheduler's next update.
    unschedule(engine::scheduleSelector(&SynthetizeSubLayer::checkPlayerGuide));
    // The requests were given this panel as their delegate, so it is withdrawn here and a late
    // reply does not reach a panel that has left.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& SynthetizeSubLayer::layoutBindings() const
{
    // Built once and shared by every instance, which works because it holds pointers to members
    // and not to objects. The strings are the names the layout is matched against, so a member can
    // be renamed freely but its string must stay in step with the layout.
    static const auto table = engine::LayoutBindings<SynthetizeSubLayer>()
                                  .member("m_PrevImage", &SynthetizeSubLayer::m_PrevImage)
                                  .member("m_PrevName", &SynthetizeSubLayer::m_PrevName)
                                  .member("m_PrevLevel", &SynthetizeSubLayer::m_PrevLevel)
                                  .member("m_PrevNormalAttackTitle", &SynthetizeSubLayer::m_PrevNormalAttackTitle)
                                  .member("m_PrevTrickAttackTitle", &SynthetizeSubLayer::m_PrevTrickAttackTitle)
                                  .member("m_PrevNormalAttack", &SynthetizeSubLayer::m_PrevNormalAttack)
                                  .member("m_PrevTrickAttack", &SynthetizeSubLayer::m_PrevTrickAttack)
                                  .member("m_NextImage", &SynthetizeSubLayer::m_NextImage)
                                  .member("m_NextName", &SynthetizeSubLayer::m_NextName)
                                  .member("m_NextLevel", &SynthetizeSubLayer::m_NextLevel)
                                  .member("m_NextNormalAttackTitle", &SynthetizeSubLayer::m_NextNormalAttackTitle)
                                  .member("m_NextTrickAttackTitle", &SynthetizeSubLayer::m_NextTrickAttackTitle)
                                  .member("m_NextNormalAttack", &SynthetizeSubLayer::m_NextNormalAttack)
                                  .member("m_NextTrickAttack", &SynthetizeSubLayer::m_NextTrickAttack)
                                  .member("m_Money", &SynthetizeSubLayer::m_Money)
                                  .member("m_Synthetize", &SynthetizeSubLayer::m_Synthetize)
                                  .member("m_LevelTips", &SynthetizeSubLayer::m_LevelTips)
                                  .row("m_NeedItemSprite", &SynthetizeSubLayer::m_NeedItemSprite, 0)
                                  .row("m_NeedItemBGSprite", &SynthetizeSubLayer::m_NeedItemBGSprite, 0)
                                  .row("m_NeedItemCount", &SynthetizeSubLayer::m_NeedItemCount, 0)
                                  .control("onSynthetizePressed", &SynthetizeSubLayer::onSynthetizePressed);
    return table;
}

void SynthetizeSubLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // These are plain pointers, good for as long as the Retained rows hold their nodes. They are
    // collected only here, so code that puts another node into a row must collect them again.
    m_SlotPictures = engine::pointersOf(m_NeedItemSprite);
    m_SlotBackgrounds = engine::pointersOf(m_NeedItemBGSprite);
    m_SlotCounts = engine::pointersOf(m_NeedItemCount);
}

void SynthetizeSubLayer::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::instance().addTargetedDelegate(this, 0, true);
}

void SynthetizeSubLayer::showItem(Equipment* item, engine::Sprite* picture, engine::Label* name,
                                  engine::Label* level, engine::Label* title1, engine::Label* value1,
                                  engine::Label* title2, engine::Label* value2)
{
    // The item must not be null, while the picture and the labels may be. As with the material
    // slots, only the frame is taken over from the sprite made here.
    engine::Sprite* made = ToolsUtil::createSpriteFromPng(item->spriteId);
    if (picture && made && made->displayFrame()) picture->setDisplayFrame(made->displayFrame());
    showText(name, item->name);
    EquipmentSetNameColorUtil::shareManager()->setNodeColor(name, item->quality);
    showText(level, item->enhanceName);
    // A new buffer for each item, so the text of one column cannot run into the other.
    std::stringstream buffer;
    updateAddOnProperty(item, buffer, title1, value1, title2, value2);
}

void SynthetizeSubLayer::askMaterialSource(int slot)
{
    auto* need = recordAt<EquipmentSynthetizeNeedItem>(m_Data->getNeedItems(), slot);
    // Leaves before m_Pending changes, so a slot without a record does not disturb the code of a
    // request already sent.
    if (!need) return;
    m_Pending = kPendingMaterial;
    MaterialData* material = GameDataManager::shareManager()->getMaterialData();
    // Stored now because the slot is not remembered: when the reply comes, nothing else tells
    // which material was touched.
    material->materialName = need->goodsModelName;
    material->materialSpriteId = need->spriteId;
    material->materialDescription = need->description;
    ScenesManager::shareManage()->showLoading(kLoading);
    HttpConnectManager::shareConnectManager()->sendMaterialIndexRequest(need->goodsModelId, this);
}

SynthetizeSubLayerLoader* SynthetizeSubLayerLoader::loader()
{
    return engine::createAutoreleased<SynthetizeSubLayerLoader>();
}

SynthetizeSubLayer* SynthetizeSubLayerLoader::load()
{
    // Each call makes its own loader, which the autorelease pool frees.
    return LayoutLoader::load<SynthetizeSubLayer>(loader());
}
