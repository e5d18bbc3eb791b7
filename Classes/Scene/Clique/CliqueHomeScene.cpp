/*
 * Shows a member the home page of the guild: its names, rank, funds and announcement and the
 * member's own standing. Each entering fills the labels anew from the guild data in
 * CliqueDataManager, adds the guild navigation and hides the announcement button from anyone but
 * the leader and the vice leader. The buttons open the announcement editor and the contribution
 * layer, or ask for the guild level ranking, the one request sent from here. Its reply closes the
 * loading sign and goes on to RankOpening. Texts loaded on entering are released on leaving.
 */
#include "Scene/Clique/CliqueHomeScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueHallItemData.h"
#include "Data/CliqueUpgradeData.h"
#include "Data/CliqueUserData.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueNavigationLayer.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Rank/RankOpening.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include "RankService.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr int kZOrder = 99;
constexpr const char* kNoViceLeader = "wu";

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

// Skips a label that the layout did not bind, so one missing label does not stop the others from
// being filled.
void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

} // namespace

CliqueHomeScene* CliqueHomeScene::create()
{
    return engine::createAutoreleased<CliqueHomeScene>();
}

void CliqueHomeScene::initScene()
{
    // The guild, the member and the building level are dereferenced without a test: all three must
    // be set before this screen enters the stage.
    const CliqueDataManager& data = guild();
    const CliqueHallItemData& clique = *data.cliqueInfo;
    const CliqueUserData& member = *data.cliqueUser;
    if (m_AnnouContent) m_AnnouContent->setDimensions(engine::Size(kAnnouncementWidth, 0.0f));
    setText(m_CliqueName, clique.name);
    // The main building's level is the guild's level as the members know it.
    setText(m_CliqueLevel, "LV." + ToolsUtil::intToString(data.buildingLevel->bigBuildingLevel));
    setText(m_CliqueId, std::to_string(clique.number));
    setText(m_CliqueRank, ToolsUtil::intToString(clique.rank));
    setText(m_AnnouContent, clique.announcement);
    setText(m_LeaderName, clique.leaderName);
    // The id decides and not the name: with no vice leader's id the label takes the text stored
    // under kNoViceLeader.
    setText(m_SecondLeaderName, clique.viceLeaderId.empty()
                                    ? GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(kNoViceLeader)
                                    : clique.viceLeaderName);
    setText(m_MyPosition, member.positionName);
    setText(m_Coffer, ToolsUtil::intToString(clique.coffer));
    setText(m_Prosperity, ToolsUtil::intToString(clique.prosperity));
    setText(m_FairyStone, ToolsUtil::intToString(clique.fairyStone));
    // What the member has now stands before the total: 120 of 4500 reads as "120/4500".
    setText(m_ContributionDesc,
            ToolsUtil::intToString(member.contribution) + "/" + std::to_string(member.totalContribution));
}

bool CliqueHomeScene::isManager() const
{
    const std::string& player = GameDataManager::shareManager()->getPlayerInfo()->userId;
    const CliqueHallItemData& clique = *guild().cliqueInfo;
    // Compares ids, as names are only for display. In a guild without a vice leader viceLeaderId
    // is empty and matches no player who has an id, so only the leader passes.
    return player == clique.leaderId || player == clique.viceLeaderId;
}

void CliqueHomeScene::setAnnouContent(const char* text)
{
    // Null clears the label. Only the label changes here: the next entering writes
    // clique.announcement over it, so a text that is to last must be stored in cliqueInfo as well.
    if (m_AnnouContent) m_AnnouContent->setString(text ? text : "");
}

void CliqueHomeScene::onViewCliquePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    // Set before the request goes out, so that the reply finds it. The reply handler passes
    // nothing to RankOpening until this is set.
    m_RankingAsked = true;
    RankOpening::askFirstPageOf(RankEnum_RankRequestType_CLIQUELEVEL, this);
}

void CliqueHomeScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The loading sign goes first, because opening the ranking below may replace this screen.
    ScenesManager::shareManage()->dimissLoading();
    if (m_RankingAsked) RankOpening::openOnReply(header, content); // a good page replaces this screen
}

void CliqueHomeScene::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void CliqueHomeScene::onModifyAnnouPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The editor is given this screen, whose setAnnouContent can show a changed text without a new
    // entering.
    ScenesManager::shareManage()->showCliqueAnnouChange(this);
}

void CliqueHomeScene::onContributePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showCliqueContributionSubLayer();
}

void CliqueHomeScene::onEnter()
{
    engine::Layer::onEnter();
    // Must come before initScene, which may look up the text for a missing vice leader. The result
    // is kept so that onExit knows whether there is something to release.
    m_LoadedTexts = GameDataManager::shareManager()->getDataInfo()->loadChineseInfoData();
    initScene();
    CliqueNavigationLayer::addToScreen(this, CliqueNavigationLayer::kHome);
    // The test uses the ids in cliqueInfo at the time of entering; a change of rank while the
    // screen is open does not alter the button.
    if (m_ModifyAnnou && !isManager()) m_ModifyAnnou->setVisible(false);
    setZOrder(kZOrder);
}

void CliqueHomeScene::onExit()
{
    // Releases the texts only if this screen's own loading reported success. Clearing the flag
    // afterwards keeps a second leaving from releasing them twice.
    if (m_LoadedTexts) GameDataManager::shareManager()->getDataInfo()->releaseChineseInfoData();
    m_LoadedTexts = false;
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CliqueHomeScene::layoutBindings() const
{
    using T = CliqueHomeScene;
    // The first group ties fields to layout names, the second ties button events to handlers. A
    // new label needs its entry here as well as its field, or it stays null and setText passes
    // over it.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_AnnouBG", &T::m_AnnouBG)
                                  .member("m_ViewClique", &T::m_ViewClique)
                                  .member("m_ModifyAnnou", &T::m_ModifyAnnou)
                                  .member("m_Contribute", &T::m_Contribute)
                                  .member("m_CliqueName", &T::m_CliqueName)
                                  .member("m_CliqueLevel", &T::m_CliqueLevel)
                                  .member("m_CliqueId", &T::m_CliqueId)
                                  .member("m_CliqueRank", &T::m_CliqueRank)
                                  .member("m_AnnouContent", &T::m_AnnouContent)
                                  .member("m_LeaderName", &T::m_LeaderName)
                                  .member("m_SecondLeaderName", &T::m_SecondLeaderName)
                                  .member("m_MyPosition", &T::m_MyPosition)
                                  .member("m_Coffer", &T::m_Coffer)
                                  .member("m_Prosperity", &T::m_Prosperity)
                                  .member("m_FairyStone", &T::m_FairyStone)
                                  .member("m_ContributionDesc", &T::m_ContributionDesc)
                                  .control("onViewCliquePressed", &T::onViewCliquePressed)
                                  .control("onModifyAnnouPressed", &T::onModifyAnnouPressed)
                                  .control("onContributePressed", &T::onContributePressed);
    return table;
}

CliqueHomeSceneLoader* CliqueHomeSceneLoader::loader()
{
    return engine::createAutoreleased<CliqueHomeSceneLoader>();
}

CliqueHomeScene* CliqueHomeSceneLoader::load()
{
    return LayoutLoader::load<CliqueHomeScene>(loader());
}
