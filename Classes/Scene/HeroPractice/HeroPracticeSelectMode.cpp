/*
 * Lets the player mark one of two practice modes, sends the practice for the selected partner,
 * then fetches the practice places and switches back to them. m_ModeState holds both the chosen
 * mode and the stage of the exchange, so the reply handler reads it to tell a practice reply from
 * a places reply. The selected partner, the practice type and the cost come from the shared
 * practice data, not from arguments. Leaving the stage cancels the scheduled request and the reply
 * registration.
 */
#include "Scene/HeroPractice/HeroPracticeSelectMode.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/HeroPractice/HeroPracticeSceneManager.h"

#include "engine/base/Log.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "HeroPracticeService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

HeroPracticeDataManager* practiceData()
{
    return GameDataManager::shareManager()->getHeroPracticeDataManager();
}

// Does nothing for a null node, so callers need not check a layout member that was not bound.
void setShown(engine::Node* node, bool shown)
{
    if (node) node->setVisible(shown);
}

// Strictly inside the area's box, the touch taken into the area's parent space: an edge is no hit.
bool touchesArea(const engine::Touch* touch, const engine::Node* area)
{
    if (!area) return false;
    const engine::Node* parent = area->getParent();
    // The bounding box is in the parent's coordinates, so the touch is converted before the two
    // are compared. An area without a parent is compared with the unconverted location.
    const engine::Point point = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    const engine::Rect box = area->getBoundingBox();
    return point.x > box.getMinX() && point.x < box.getMaxX() && point.y > box.getMinY() && point.y < box.getMaxY();
}

} // namespace

HeroPracticeSelectMode* HeroPracticeSelectMode::create()
{
    return engine::createAutoreleased<HeroPracticeSelectMode>();
}

void HeroPracticeSelectMode::sendHeroPracticeIndexRequest(float)
{
    // Set before sending, so the reply is decoded as the places list. From here on getModeState no
    // longer tells which mode was practised.
    m_ModeState = kAwaitingPlaces;
    HeroPracticeSceneManager::sendPracticeRequest(this, HeroPracticeEnum_HeroPracticeRequestType_INDEX);
}

void HeroPracticeSelectMode::onTouchUp(engine::Touch* touch)
{
    // The areas are tested in order, so where they overlap the normal mode wins. A touch outside
    // both leaves the mode as it was.
    if (touchesArea(touch, m_SelectedBG)) {
        chooseMode(kNormalMode);
    } else if (touchesArea(touch, m_Selected2BG)) {
        chooseMode(kStrengthenMode);
    }
}

void HeroPracticeSelectMode::onCloseMenu(engine::Ref*)
{
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
    engine::log("HeroPracticeSelectMode [onCloseMenu]");
}

void HeroPracticeSelectMode::onSureButton(engine::Ref*, unsigned int)
{
    HeroPracticeDataManager* practice = practiceData();
    // The stored selection is a list index, which the picker resets to -1 on entering. If no
    // partner is found for it, neither the overlay nor a request follows.
    HeroPartner* partner = GameDataManager::shareManager()->getHeroPartnerDataManager()->getHeroPartnerAt(
        practice->getSelectHero());
    if (partner) {
        // Raised only when a request really follows, because the reply handler is what takes it
        // down again.
        ScenesManager::shareManage()->showLoading("");
        const auto mode = m_ModeState == kNormalMode ? HeroPracticeEnum_HeroPracticeModeType_NORMAL
                                                     : HeroPracticeEnum_HeroPracticeModeType_STRENGTHEN;
        // The server gets the partner's own id, not its position in the list.
        HeroPracticeSceneManager::sendPracticeRequest(this, HeroPracticeEnum_HeroPracticeRequestType_PRACTICE, 0, partner->id,
                                                      practice->getHeroPracticeType(), mode);
    }
    engine::log("HeroPracticeSelectMode [onSureButton]");
}

void HeroPracticeSelectMode::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes before the header check, so a reply that the check turns down does not leave the
    // overlay up.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_HeroPracticeService,
                                                                          header)) {
        return;
    }
    if (m_ModeState == kAwaitingPlaces) {
        // Success in here closes this dialog, so no member may be used after the call returns.
        onPlacesReply(content);
    } else {
        onPracticeReply(content);
    }
}

void HeroPracticeSelectMode::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void HeroPracticeSelectMode::onEnter()
{
    SubLayer::onEnter();
    // Agrees with the initial m_ModeState: pressing sure in a fresh dialog without touching an
    // area practises in the normal mode.
    setShown(m_Selected, true);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
    // The picker decodes a mode reply into the shared data before it opens this dialog, so the
    // cost is read here without another request.
    if (m_Count) m_Count->setString(std::to_string(practiceData()->getStrengFree()).c_str());
}

void HeroPracticeSelectMode::onExit()
{
    // A practice reply may have scheduled the places request for the next frame; if the dialog
    // leaves before that, the request must not run.
    unschedule(engine::scheduleSelector(&HeroPracticeSelectMode::sendHeroPracticeIndexRequest));
    // Nothing holds this dialog after it went, so no later reply may reach it.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void HeroPracticeSelectMode::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // Worked out from the dialog's current priority, so both buttons stay one below it: a dialog
    // at -130 puts them at -131.
    const int priority = getTouchPriority() - 1;
    if (m_OnCloseMenu) dispatcher.setPriority(priority, m_OnCloseMenu);
    if (m_OnSureButton) dispatcher.setPriority(priority, m_OnSureButton);
}

const engine::LayoutBindingTable& HeroPracticeSelectMode::layoutBindings() const
{
    using M = HeroPracticeSelectMode;
    static const auto table = engine::LayoutBindings<M>()
                                  .member("m_Count", &M::m_Count)
                                  .member("m_Selected", &M::m_Selected)
                                  .member("m_SelectedBG", &M::m_SelectedBG)
                                  .member("m_Selected2", &M::m_Selected2)
                                  .member("m_Selected2BG", &M::m_Selected2BG)
                                  .member("m_OnCloseMenu", &M::m_OnCloseMenu)
                                  .member("m_OnSureButton", &M::m_OnSureButton)
                                  .menu("onCloseMenu", &M::onCloseMenu)
                                  .control("onSureButton", &M::onSureButton);
    return table;
}

void HeroPracticeSelectMode::chooseMode(ModeState mode)
{
    // Both marks follow from the one argument, so they cannot disagree: kStrengthenMode hides the
    // first and shows the second.
    m_ModeState = mode;
    setShown(m_Selected, mode == kNormalMode);
    setShown(m_Selected2, mode == kStrengthenMode);
}

void HeroPracticeSelectMode::onPracticeReply(const std::string& content)
{
    if (practiceData()->decodeGetHeroPracticeResult(content)) {
        // Zero delay still defers the call, so the handling of this reply has returned before the
        // same delegate sends again. m_ModeState keeps the chosen mode until then.
        scheduleOnce(engine::scheduleSelector(&HeroPracticeSelectMode::sendHeroPracticeIndexRequest), 0.0f);
        return;
    }
    // A refused practice leaves the dialog open with its mode unchanged, so the player can choose
    // again or close it.
    PopTipsView::showPopMessage(this, practiceData()->getErrorMessage().c_str());
}

void HeroPracticeSelectMode::onPlacesReply(const std::string& content)
{
    if (!practiceData()->decodeGetHeroPracticeIndexList(content)) {
        PopTipsView::showPopMessage(this, practiceData()->getErrorMessage().c_str());
        return;
    }
    // Closes every pop-up, this one included, and replaces the picker: only the navigators are
    // used from here on.
    CopySceneManager::shareManager()->showHeroPracticeScene();
    // Must follow the scene change: that call closes every pop-up, so a result shown earlier would
    // vanish with the rest.
    HeroPracticeSceneManager::shareManager()->showHeroPracticeSuccess();
}

HeroPracticeSelectModeLoader* HeroPracticeSelectModeLoader::loader()
{
    return engine::createAutoreleased<HeroPracticeSelectModeLoader>();
}

HeroPracticeSelectMode* HeroPracticeSelectModeLoader::load()
{
    return LayoutLoader::load<HeroPracticeSelectMode>(loader());
}
