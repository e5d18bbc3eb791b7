/*
 * Drives the practice screen from replies and from a one-second countdown, working directly on the
 * shared place records that placeAt finds by index. A reply is decoded into a data manager, and
 * then a dialog or the partner picker opens, or onConfirmation changes the selected place.
 * updateItemMessage turns a place's state into its picture, time text and one visible button,
 * while changeItemTime lowers the cooling time and, at zero, changes the state and calls
 * updateItemMessage again. Records must be changed before they are redrawn, because drawing reads
 * nothing but the record.
 */
#include "Business/HeroPracticeBLL/HeroPracticeSceneBLL.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/StringUtil.h"
#include "AppShell/ToolsUtil.h"
#include "Business/HeroPracticeBLL/HeroPracticeSceneItemProObj.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Data/HeroPracticeIndexData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/HeroPractice/HeroPracticeSceneItem.h"
#include "Scene/HeroPractice/HeroPracticeSceneManager.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "HeroPracticeService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr float kPartnerImageScale = 0.75f;
// Taken off a place's cd by one changeItemTime call; cd is in milliseconds, so the countdown keeps
// real time only when that call comes once a second.
constexpr std::int64_t kTickMilliseconds = 1000;

// Tolerates an unbound widget, so a layout that lacks one of the buttons can still be drawn.
void setShown(engine::Node* node, bool shown)
{
    if (node) node->setVisible(shown);
}

// The widgets' image takes the picture of the sprite id at three quarters of its size.
void showPartnerImage(engine::Sprite* image, int spriteId)
{
    if (!image) return;
    engine::Sprite* picture = ToolsUtil::createSpriteFromPng(spriteId);
    // Without a picture for the id the image keeps its former frame and scale.
    if (!picture) return;
    image->setDisplayFrame(picture->displayFrame());
    image->setScale(kPartnerImageScale);
}

// All three buttons are set at once, so the button of the former state disappears.
// updateItemMessage passes true for exactly one of them.
void showButtons(HeroPracticeSceneItemProObj* widgets, bool cooling, bool practice, bool unlock)
{
    setShown(widgets->m_OnCoolingButton, cooling);
    setShown(widgets->m_OnPracticeButton, practice);
    setShown(widgets->m_OnUnLockButton, unlock);
}

void setTime(HeroPracticeSceneItemProObj* widgets, std::int64_t milliseconds)
{
    std::string text;
    StringUtil::getDownTimeString(milliseconds, text);
    if (widgets->m_Time) widgets->m_Time->setString(text.c_str());
}

} // namespace

// The object comes back autoreleased, so whoever keeps it beyond the current frame must retain it.
HeroPracticeSceneBLL* HeroPracticeSceneBLL::create()
{
    return engine::createAutoreleased<HeroPracticeSceneBLL>();
}

void HeroPracticeSceneBLL::onExecuteSceneHttpReceiveData(HeroPractice_Index_Request_Type pending,
                                                         const ResponseHeader& header, const std::string& content)
{
    // The loading layer goes first, so that it also closes for a reply the command check then
    // drops.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_HeroPracticeService,
                                                                          header)) {
        return;
    }
    HeroPracticeDataManager* practice = GameDataManager::shareManager()->getHeroPracticeDataManager();
    HeroPracticeSceneManager* manager = HeroPracticeSceneManager::shareManager();
    bool decoded = false;
    switch (pending) {
    case HeroPractice_Index_Request_HeroList:
        // The partner decoder toasts a refusal itself.
        if (GameDataManager::shareManager()->getHeroPartnerDataManager()->decodeGetHeroPartnerPracticeList(content)) {
            // Returns rather than breaks, because the toast after the switch reads the practice
            // manager's message, which has no part in a partner reply.
            showCandidates();
        }
        return;
    case HeroPractice_Index_Request_CleanTime:
        decoded = practice->decodeGetHeroPracticeCleanTime(content);
        // The dialog opens only after a successful decode, when the practice manager holds what
        // this reply said.
        if (decoded) manager->showHeroPracticeCleanTime();
        break;
    case HeroPractice_Index_Request_UnLock:
        decoded = practice->decodeGetHeroPracticeUnLock(content);
        if (decoded) manager->showHeroPracticeUnLock();
        break;
    case HeroPractice_Index_Request_CleanTimeResult:
        decoded = practice->decodeGetHeroPracticeCleanTimeResult(content);
        // The tip replies only open a dialog; the two result replies are the ones that change the
        // selected place.
        if (decoded) onConfirmation(Confirmed::CoolDownCleared);
        break;
    case HeroPractice_Index_Request_UnLockResult:
        decoded = practice->decodeGetHeroPracticeUnLockResult(content);
        if (decoded) onConfirmation(Confirmed::Unlocked);
        break;
    default:
        return;
    }
    // Reached with decoded still false only when one of the practice decoders refused the content;
    // its message says why.
    if (!decoded) PopTipsView::showPopMessage(nullptr, practice->getErrorMessage().c_str());
}

HeroPracticeSceneItem* HeroPracticeSceneBLL::createPracticeItem(const engine::Point& position, int index)
{
    HeroPracticeSceneItem* item = HeroPracticeSceneItemLoader::load();
    if (!item) return nullptr;
    item->setPosition(position);
    item->setAnchorPoint(engine::Point(0, 0));
    // Drawing comes last, so the caller gets an item that already shows place index.
    item->updateMessage(index);
    return item;
}

void HeroPracticeSceneBLL::updateItemMessage(HeroPracticeSceneItemProObj* widgets, int index)
{
    HeroPracticeIndexPartData* place = placeAt(index);
    if (!widgets || !place) return;
    switch (place->state) {
    case HeroPracticeEnum_HeroPracticeVacancyStateType_IDLE:
        // An idle place keeps a partner's picture only while it has both a sprite id and time
        // left. After a countdown cd is zero or below, so the picture is cleared here.
        if (place->spriteId != 0 && place->cd > 0) {
            showPartnerImage(widgets->m_Image, place->spriteId);
        } else if (widgets->m_Image) {
            widgets->m_Image->setDisplayFrame(nullptr);
        }
        setTime(widgets, 0);
        showButtons(widgets, false, true, false);
        break;
    case HeroPracticeEnum_HeroPracticeVacancyStateType_COOLING:
        showPartnerImage(widgets->m_Image, place->spriteId);
        // The time text is not written for a cooling place; changeItemTime writes it on its next
        // call.
        showButtons(widgets, true, false, false);
        break;
    case HeroPracticeEnum_HeroPracticeVacancyStateType_LOCK:
        if (widgets->m_Time) {
            // A level above 0 is written in front of the table's text, so level 30 gives "30"
            // followed by that text. With level 0 the label is hidden and its old text stays
            // unseen.
            if (place->unlockLevel > 0) {
                DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
                const std::string text =
                    std::to_string(place->unlockLevel) + tables->copyChineseNameAtKey("CopyScene_Level_Open");
                widgets->m_Time->setString(text.c_str());
            }
            widgets->m_Time->setVisible(place->unlockLevel > 0);
        }
        showButtons(widgets, false, false, true);
        break;
    default:
        break;
    }
}

bool HeroPracticeSceneBLL::changeItemTime(HeroPracticeSceneItemProObj* widgets, int index)
{
    HeroPracticeIndexPartData* place = placeAt(index);
    // Only a cooling place counts down. A false result therefore means there is nothing left to
    // count, whether the place is idle, locked, absent or has just finished.
    if (!widgets || !place || place->state != HeroPracticeEnum_HeroPracticeVacancyStateType_COOLING) return false;
    // Lowers the shared record itself, so the remaining time outlives the widgets. With cd 2500
    // the calls leave 1500 and 500 and return true; the third reaches -500, shows zero and returns
    // false.
    place->cd -= kTickMilliseconds;
    if (place->cd > 0) {
        setTime(widgets, place->cd);
        return true;
    }
    setTime(widgets, 0);
    // The state must change before the redraw, or updateItemMessage would draw the cooling button
    // again.
    place->state = HeroPracticeEnum_HeroPracticeVacancyStateType_IDLE;
    updateItemMessage(widgets, index);
    return false;
}

void HeroPracticeSceneBLL::onConfirmation(Confirmed what)
{
    HeroPracticeDataManager* practice = GameDataManager::shareManager()->getHeroPracticeDataManager();
    HeroPracticeIndexPartData* place = placeAt(practice->getSelectItem());
    // Without a selected place nothing below runs: no redraw, no toast and no closing of the
    // dialog.
    if (!place) return;
    place->cd = 0;
    // Only an unlock sets the state here. After a cleared cool-down a place still in the cooling
    // state turns idle on its next changeItemTime call, which takes cd from 0 to -1000.
    if (what == Confirmed::Unlocked) place->state = HeroPracticeEnum_HeroPracticeVacancyStateType_IDLE;
    HeroPracticeSceneManager::shareManager()->updateHeroPracticeSceneItemMsg();
    // The practice manager's message getter also supplies the text of a success, not just that of
    // a failure.
    PopTipsView::showPopMessage(nullptr, practice->getErrorMessage().c_str());
    ScenesManager::shareManage()->removeAllSubLayer(); // closes the dialog that asked
}

void HeroPracticeSceneBLL::showCandidates()
{
    GameDataManager* hub = GameDataManager::shareManager();
    HeroPartnerDataManager* partners = hub->getHeroPartnerDataManager();
    const std::string& ownId = hub->getPlayerInfo()->userId;
    for (int index = 0; index < partners->getHeroPartnerListSize(); ++index) {
        if (partners->getHeroPartnerAt(index)->id == ownId) {
            partners->removeHeroPartnerAt(index);
            // Stops at once: the removal shifts the later partners down by one, and only the first
            // match is to go.
            break;
        }
    }
    // The picker opens after the removal because its rows address this same partner list by index;
    // removing later would shift the partners under the rows.
    HeroPracticeSceneManager::shareManager()->showHeroPracticeSelectPartner(); // replaces the tavern
}

HeroPracticeIndexPartData* HeroPracticeSceneBLL::placeAt(int index)
{
    // Gives the stored record, not a copy, so changes made through it are seen by the next
    // drawing. Null covers a missing index record, a missing place list, an index outside it and
    // an object of another type.
    HeroPracticeDataManager* practice = GameDataManager::shareManager()->getHeroPracticeDataManager();
    HeroPracticeIndexData* record = practice->getIndexListAt(0);
    if (!record || !record->places || index < 0 || static_cast<std::size_t>(index) >= record->places->count()) {
        return nullptr;
    }
    return dynamic_cast<HeroPracticeIndexPartData*>(record->places->objectAtIndex(static_cast<std::size_t>(index)));
}
