/*
 * Shows one material and takes the player to the first place where it can be had. Entering fills
 * the pop-up from the shared material data, or closes it when no place is listed. The get button
 * shows why the place is closed, opens the card exchange, or asks for a normal or elite dungeon
 * map and notes in m_Pending which one. The reply is decoded into the shared dungeon data, and the
 * dungeon scene then opens from that.
 */
#include "Scene/Material/MaterialSubLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/GameApplication.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CopyDataManager.h"
#include "Data/CopyMapNormal.h"
#include "Data/GameDataManager.h"
#include "Data/MaterialData.h"
#include "Data/MaterialPlace.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/base/Log.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "MapService.pb.h"
#include "MaterialService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr const char* kLoading = "Loading ... ";
// The material's description wraps at three quarters of the design width, the place's at 380.
constexpr float kDescriptionWidth = GameApplication::kDesignWidth * 3.0f / 4.0f;
constexpr float kPlaceWidth = 380.0f;
constexpr int kGuideType = 10;
constexpr int kGuideStepGet = 6;

// Whether the elite map's id begins with the place's map id.
bool startsWith(const std::string& id, const std::string& prefix)
{
    // Compares at most prefix.size() characters, so an id shorter than the prefix is simply
    // unequal: for the prefix "102", "1023" matches and "10" does not. An empty prefix would match
    // every id, but onGetPressed has already sent places without a map id elsewhere.
    return id.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

MaterialSubLayer* MaterialSubLayer::create()
{
    return engine::createAutoreleased<MaterialSubLayer>();
}

bool MaterialSubLayer::init()
{
    if (!SubLayer::init()) return false;
    m_Data = GameDataManager::shareManager()->getMaterialData();
    // Without material data the pop-up is not created, which is why the other methods use m_Data
    // unchecked.
    return m_Data != nullptr;
}

void MaterialSubLayer::updateMaterialMessage(const MaterialPlace* place)
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // This sprite is never put on screen. It only lends its frame to m_Image, which keeps the
    // position the layout gave it. If no picture could be made, the layout's own stays.
    engine::Sprite* picture = ToolsUtil::createSpriteFromPng(m_Data->materialSpriteId);
    if (m_Image && picture) m_Image->setDisplayFrame(picture->displayFrame());
    if (m_Name) m_Name->setString(m_Data->materialName.c_str());
    if (m_Desc[0]) {
        // The width is fixed and the height of 0 sets no limit, so a long description wraps into
        // as many lines as it needs.
        m_Desc[0]->setDimensions(engine::Size(kDescriptionWidth, 0));
        m_Desc[0]->setString(m_Data->materialDescription.c_str());
    }
    // Without a place only the material's own part is filled.
    if (place && m_Desc[1]) {
        m_Desc[1]->setDimensions(engine::Size(kPlaceWidth, 0));
        m_Desc[1]->setString(place->desc.c_str());
    }
}

void MaterialSubLayer::onReturnPressed(engine::Ref*)
{
    engine::log("[MaterialSubLayer] onReturnPressed");
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void MaterialSubLayer::onGetPressed(engine::Ref*, unsigned int)
{
    engine::log("[MaterialSubLayer] onGetPressed");
    MusicUtil::shareManager()->playTouchEffect();
    // Index 0 is read next, so an empty list has to stop here. The button can still be pressed in
    // the frame before onEnter's removal takes effect.
    if (m_Data->getMaterialPlaceSize() == 0) return;
    MaterialPlace* place = m_Data->getMateialPlaceAtIndex(0);
    // Asked before the kind of place is looked at, so a closed card exchange shows its reason too
    // and is not opened.
    if (!place->canGo) {
        PopTipsView::showPopMessage(this, place->reason.c_str());
        return;
    }
    // A place outside the dungeons is the card exchange's.
    if (place->mapId.empty()) {
        ScenesManager::shareManage()->showSynthesisToCard(); // closes this pop-up
        return;
    }
    // Stored before the request goes out, so the checkpoint is already in the dungeon data when
    // the reply opens the dungeon scene.
    GameDataManager::shareManager()->getCopyDataManager()->setCheckPointId(place->checkpointId);
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    // The loading cover is shown inside each branch and not before them: a place of any other kind
    // sends nothing, and no reply would come to take the cover away.
    if (place->copyType == MaterialEnum_MaterialCopyType_NORMAL_COPY) {
        m_Pending = kPendingNormalMapIndex;
        ScenesManager::shareManage()->showLoading(kLoading);
        connection->sendCopyMapNormalIndexRequest(this, MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, place->mapId,
                                                  std::string(), 0);
    } else if (place->copyType == MaterialEnum_MaterialCopyType_ELITE_COPY) {
        m_Pending = kPendingEliteMapList;
        ScenesManager::shareManage()->showLoading(kLoading);
        connection->sendCopyMapNormalRequest(this, MapEnum_MapRequestType_ELITECOPY_MAP_LIST);
    }
}

void MaterialSubLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Taken down first, since several of the paths below return early.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) {
        return;
    }
    CopyDataManager* copies = GameDataManager::shareManager()->getCopyDataManager();
    // The two requests share one command, so the header cannot tell their replies apart; m_Pending
    // does. A normal map that fails to decode ends quietly, while a failed elite list shows the
    // decoder's message.
    if (m_Pending == kPendingNormalMapIndex) {
        if (!copies->decodeGetCopyMapNormalIndex(content)) return;
        CopySceneManager::shareManager()->showCopyScene(); // closes this pop-up with every other
        return;
    }
    if (m_Pending == kPendingEliteMapList) {
        if (!copies->decodeGetCopyMapEliteList(content)) {
            PopTipsView::showPopMessage(this, copies->getErrorMessage());
            return;
        }
        enterEliteMap();
    }
}

// Looks for the first elite map whose id begins with the place's map id. For the place "3" and the
// maps "2_1", "3_1" and "3_2" it stops at the second. What is stored is the place's id "3" and not
// the id of the map found, so the list serves only to confirm that such a map is there. With no
// match the pop-up stays open.
void MaterialSubLayer::enterEliteMap()
{
    MaterialPlace* place = m_Data->getMateialPlaceAtIndex(0);
    if (!place->canGo) {
        PopTipsView::showPopMessage(this, place->reason.c_str());
        return;
    }
    CopyDataManager* copies = GameDataManager::shareManager()->getCopyDataManager();
    for (int i = 0; i < copies->getCopyMapEliteSize(); ++i) {
        CopyMapNormal* map = copies->getCopyMapEliteIndexAt(i);
        // A null entry is passed over before its id is read.
        if (!map || !startsWith(map->id, place->mapId)) continue;
        copies->setEliteMapNodeId(place->mapId);
        CopySceneManager::shareManager()->showCopyScene(); // closes this pop-up with every other
        return;
    }
}

void MaterialSubLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showTextAfterLoading(text);
}

void MaterialSubLayer::checkPlayerGuideInTheFuture()
{
    // Put off by a frame, so the check runs after onEnter has finished.
    scheduleOnce(engine::scheduleSelector(&MaterialSubLayer::checkPlayerGuide), 0.0f);
}

void MaterialSubLayer::checkPlayerGuide(float)
{
    const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    // Without the get button there is nothing to point at, and the guide data is left as it is.
    if (player->guideType != kGuideType || player->guideStep != kGuideStepGet || !m_Get) return;
    const engine::Size& size = m_Get->getContentSize();
    const engine::Point& at = m_Get->getPosition();
    // The hole is given by its lower left corner, while the button's position is taken as its
    // centre. A button of 200 by 60 at (320, 100) gives (220, 70), and the pop-up's own height on
    // the screen is then added to y. A change to the button's anchor point in the layout would
    // shift the hole.
    PlayerGuideManager::shareManage()->newShowActionGuide(
        size.width, size.height,
        engine::Point(at.x - size.width / 2, at.y - size.height / 2 + ScenesManager::kMaterialSubLayerY), false);
    PlayerGuideManager::updateGuideData();
}

void MaterialSubLayer::onEnter()
{
    // With no place there is no index 0 to show, so the filling is skipped. The method still goes
    // on to SubLayer::onEnter, so that the entry is complete when onExit undoes it.
    if (m_Data->getMaterialPlaceSize() == 0) {
        // Not listed yet: the navigator closes it on the next frame.
        ScenesManager::shareManage()->removeSubLayer(this);
    } else {
        updateMaterialMessage(m_Data->getMateialPlaceAtIndex(0));
    }
    SubLayer::onEnter();
    checkPlayerGuideInTheFuture();
}

void MaterialSubLayer::onExit()
{
    unschedule(engine::scheduleSelector(&MaterialSubLayer::checkPlayerGuide));
    // A map reply may still be on its way when the pop-up closes; taking this off the connector
    // keeps it from being called after it has gone.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void MaterialSubLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // The menu and the button are kept one below the pop-up's own number, so at -130 both get
    // -131. Each is set only if the layout bound it.
    if (m_ReturnMenu) dispatcher.setPriority(getTouchPriority() - 1, m_ReturnMenu);
    if (m_Get) dispatcher.setPriority(getTouchPriority() - 1, m_Get);
}

const engine::LayoutBindingTable& MaterialSubLayer::layoutBindings() const
{
    // Made once and shared by all instances; it holds member pointers, so nothing in it belongs to
    // a single pop-up. A renamed node or handler has to be changed in the layout file too.
    static const auto table = engine::LayoutBindings<MaterialSubLayer>()
                                  .member("m_ReturnMenu", &MaterialSubLayer::m_ReturnMenu)
                                  .member("m_Image", &MaterialSubLayer::m_Image)
                                  .member("m_Name", &MaterialSubLayer::m_Name)
                                  .row("m_Desc", &MaterialSubLayer::m_Desc, 1)
                                  .member("m_Get", &MaterialSubLayer::m_Get)
                                  .menu("onReturnPressed", &MaterialSubLayer::onReturnPressed)
                                  .control("onGetPressed", &MaterialSubLayer::onGetPressed);
    return table;
}

MaterialSubLayerLoader* MaterialSubLayerLoader::loader()
{
    return engine::createAutoreleased<MaterialSubLayerLoader>();
}

MaterialSubLayer* MaterialSubLayerLoader::load()
{
    return LayoutLoader::load<MaterialSubLayer>(loader());
}
