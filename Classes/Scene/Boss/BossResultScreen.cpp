/*
 * Runs what the boss's result and award screens have in common: filling goods slots, wording a
 * place and going back to the boss screen. Entering loads the text and image tables before the
 * derived screen's fillViews runs, and leaving releases them. Closing sends the index request,
 * whose reply passes through onExecuteHttpReceiveData to the derived onBossReply, where
 * m_PendingRequest says what was asked.
 */
#include "Scene/Boss/BossResultScreen.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/BossDataManager.h"
#include "Data/CopyMapNormal.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kScreenZOrder = 99;

DataInfoFile& tables()
{
    return *GameDataManager::shareManager()->getDataInfo();
}

} // namespace

void BossGoodsSlots::show(const engine::Array* goods) const
{
    // Walks the slots, not the goods: a null array hides all five, while two goods fill slots 0
    // and 1 and leave 2 to 4 hidden. Each widget is tested on its own, as any of them may be
    // unbound.
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const CopyGetGoods* item = goods ? recordAt<CopyGetGoods>(goods, static_cast<int>(slot)) : nullptr;
        if (!item) {
            for (engine::Node* node : {static_cast<engine::Node*>(backgrounds[slot].get()),
                                       static_cast<engine::Node*>(pictures[slot].get()),
                                       static_cast<engine::Node*>(counts[slot].get()),
                                       static_cast<engine::Node*>(names[slot].get())}) {
                if (node) node->setVisible(false);
            }
            continue;
        }
        if (pictures[slot]) pictures[slot]->setDisplayFrame(ToolsUtil::createSpriteFromPng(item->spriteId)->displayFrame());
        if (counts[slot]) counts[slot]->setString(std::to_string(item->count).c_str());
        if (names[slot]) names[slot]->setString(item->name.c_str());
    }
}

bool BossResultScreen::init()
{
    if (!engine::Layer::init()) return false;
    m_BossData = GameDataManager::shareManager()->getBossDataManager();
    // Failing here without boss data lets onIndexReply use the pointer unchecked.
    return m_BossData != nullptr;
}

std::string BossResultScreen::textOf(const char* key)
{
    return tables().copyChineseNameAtKey(key);
}

std::string BossResultScreen::placeText(std::int32_t place)
{
    // Place 3 gives the "di" text, "3" and the "ming" text; 0 or a negative place gives the "wu"
    // text alone.
    if (place < 1) return textOf("wu");
    return textOf("di") + std::to_string(place) + textOf("ming");
}

void BossResultScreen::onClosePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    askForBossIndex();
}

void BossResultScreen::askForBossIndex()
{
    ScenesManager::shareManage()->showLoading("Loading...");
    // Set before sending, so the reply is taken for the index and not for the screen's own
    // request.
    m_PendingRequest = kIndex;
    HttpConnectManager::shareConnectManager()->sendBossIndexRequest(this);
}

void BossResultScreen::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The overlay goes first, since a reply that fails the check below returns early and would
    // leave it up.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_BossService, header)) return;
    onBossReply(std::move(content));
}

void BossResultScreen::onIndexReply(std::string content)
{
    // The boss screen shows whatever the index left, a refusal included.
    if (m_BossData->decodeGetBossIndexData(std::move(content))) {
        ScenesManager::shareManage()->showBossScene(); // replaces this screen
    }
}

void BossResultScreen::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void BossResultScreen::onEnter()
{
    engine::Layer::onEnter();
    m_LoadedTexts = tables().loadChineseInfoData();
    m_LoadedImages = tables().loadImageInfoData();
    setZOrder(kScreenZOrder);
    fillViews();
}

void BossResultScreen::onExit()
{
    // Releases only what onEnter managed to load; clearing the flags keeps a second exit from
    // releasing again.
    if (m_LoadedImages) tables().releaseImageInfoData();
    if (m_LoadedTexts) tables().releaseChineseInfoData();
    m_LoadedImages = false;
    m_LoadedTexts = false;
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}
