/*
 * Builds the game's screens from their loaders and puts them on show as the content layer of the
 * main frame, as pop-ups on the running scene, or as scenes of their own that replace or cover the
 * current one. Content goes through replaceMainSceneLayer(), which closes the pop-ups and builds a
 * new frame when the running scene has none. Pop-ups go through addSubLayer() and are listed in
 * m_SubLayers, whose stale entries are dropped before one is looked up. Callbacks that end a
 * download, channel login or payment also continue here. The constructor connects the network
 * reply handling to its views.
 */
#include "AppShell/ScenesManager.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/HostBridge.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/PackageDamageNotice.h"
#include "Data/BattleField.h"
#include "Data/GameBattle.h"
#include "Data/GameDataManager.h"
#include "Data/GoodsData.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/PlayerNotices.h"
#include "Data/StuntData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Net/HttpDataBuffer.h"
#include "Net/HttpHandleEvent.h"
#include "Net/SystemMsgParser.h"
#include "Scene/ClimbTower/ClimbTowerScene.h"
#include "Scene/ClimbTower/TowerBuyTimes.h"
#include "Scene/ClimbTower/TowerFightResultHeroMessagePart.h"
#include "Scene/ClimbTower/TowerFightResultScene.h"
#include "Scene/ClimbTower/TowerNode.h"
#include "Scene/ClimbTower/TowerNodeDetail.h"
#include "Scene/ClimbTower/TowerTimesTips.h"
#include "Scene/Chat/BuyHornLayer.h"
#include "Scene/Chat/ChatFunctionLayer.h"
#include "Scene/Chat/ChatScene.h"
#include "Scene/Clique/CliqueAppointItem.h"
#include "Scene/Clique/CliqueAppointPart.h"
#include "Scene/Clique/CliqueAppointScene.h"
#include "Scene/Clique/CliqueAppointSelectScene.h"
#include "Scene/Clique/CliqueBuilding.h"
#include "Scene/Clique/CliqueContributionSubLayer.h"
#include "Scene/Clique/CliqueDeclarationPart.h"
#include "Scene/Clique/CliqueDeclarationScene.h"
#include "Scene/Clique/CliqueHallCreate.h"
#include "Scene/Clique/CliqueHallFind.h"
#include "Scene/Clique/CliqueHallItem.h"
#include "Scene/Clique/CliqueHallScene.h"
#include "Scene/Clique/CliqueHomeScene.h"
#include "Scene/Clique/CliqueIndexScene.h"
#include "Scene/Clique/CliqueInputBox.h"
#include "Scene/Clique/CliqueMemberApprovalItem.h"
#include "Scene/Clique/CliqueMemberApprovalScene.h"
#include "Scene/Clique/CliqueMemberItem.h"
#include "Scene/Clique/CliqueMemberMsgSubLayer.h"
#include "Scene/Clique/CliqueMemberScene.h"
#include "Scene/Clique/CliqueMore.h"
#include "Scene/Clique/CliqueMountain.h"
#include "Scene/Clique/CliqueSoul.h"
#include "Scene/Clique/CliqueSoulItem.h"
#include "Scene/Clique/CliqueSoulPart.h"
#include "Scene/Clique/CliqueTemple.h"
#include "Scene/Clique/CliqueNavigationLayer.h"
#include "Scene/Clique/MembeRankMenu.h"
#include "Scene/Copy/CopyDrama.h"
#include "Scene/Copy/CopyEliteIndexPart.h"
#include "Scene/Copy/CopyEliteScene.h"
#include "Scene/Copy/CopyEnterMessage.h"
#include "Scene/Copy/CopyFirstMap.h"
#include "Scene/Copy/CopyGetAwardTips.h"
#include "Scene/Copy/CopyItem.h"
#include "Scene/Copy/CopyMode.h"
#include "Scene/Copy/CopyModeForElite.h"
#include "Scene/Copy/CopyModeResult.h"
#include "Scene/Copy/CopyNormalScene.h"
#include "Scene/Copy/CopyResult.h"
#include "Scene/Copy/CopyResultHeroMessagePart.h"
#include "Scene/Copy/CopyScene.h"
#include "Scene/Copy/CopySecondMap.h"
#include "Scene/Copy/CopyTeamBuyTips.h"
#include "Scene/Copy/CopyTeamCell.h"
#include "Scene/Copy/CopyTeamItem.h"
#include "Scene/Copy/CopyTeamList.h"
#include "Scene/Copy/CopyTeamMainSceneItem.h"
#include "Scene/Copy/CopyTeamScene.h"
#include "Scene/Copy/CopyThirdMap.h"
#include "Scene/CustomerSym/CustomerSymAddAsk.h"
#include "Scene/CustomerSym/CustomerSymCheck.h"
#include "Scene/CustomerSym/CustomerSymCheckDesc.h"
#include "Scene/CustomerSym/CustomerSymCheckItem.h"
#include "Scene/CustomerSym/CustomerSymHow.h"
#include "Scene/CustomerSym/CustomerSymSubmit.h"
#if GAME_DEVELOPER_TOOLS
#include "Scene/Demo/BTDemoScene.h"
#include "Scene/Demo/BattleUnitTest/BattleDebugLayer.h"
#include "Scene/Demo/CustomerServiceScene.h"
#include "Scene/Demo/DebugLayer.h"
#include "Scene/Demo/DemoLayer.h"
#include "Scene/Demo/DemoScene.h"
#include "Scene/Demo/ServerListScene.h"
#endif
#include "Scene/EmBattle/EmBattleScene.h"
#include "Scene/Announcement/AnnounceDetailLayer.h"
#include "Scene/Announcement/AnnounceLayer.h"
#include "Scene/Announcement/AnnounceListItem.h"
#include "Scene/Arena/ArenaLayer.h"
#include "Scene/Arena/ArenaMainScene.h"
#include "Scene/Arena/ArenaResult.h"
#include "Scene/Arena/ArenaSubLayer.h"
#include "Scene/Arena/ArenaUserItem.h"
#include "Scene/Arena/BuyFightCountTips.h"
#include "Scene/Arena/MainRoleDetails.h"
#include "Scene/Arena/RecieveRankAwardsTips.h"
#include "Scene/Arena/StrengthCompareItem.h"
#include "Scene/Arena/StrengthCompareLayer.h"
#include "Scene/Battle/BattleBGLayer.h"
#include "Scene/Battle/BattleHurtEffect.h"
#include "Scene/Battle/BattleLoadingLayer.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/Battle/BattleStatusBar.h"
#include "Scene/Battle/BattleUnit.h"
#include "Scene/Activity/ActivityGiftLayer.h"
#include "Scene/Activity/ActivityGiftLayerItem.h"
#include "Scene/Activity/ActivityScene.h"
#include "Scene/Activity/BossIndexScene.h"
#include "Scene/Boss/BossFightResultScene.h"
#include "Scene/Boss/BossHarmAwardScene.h"
#include "Scene/Boss/BossLayer.h"
#include "Scene/Activity/CopyMainScene.h"
#include "Scene/Activity/OnlineGiftLayer.h"
#include "Scene/Activity/WorshipPartMsg.h"
#include "Scene/Activity/WorshipScene.h"
#include "Scene/ChargeActivity/ChargeActivityRank.h"
#include "Scene/ChargeActivity/ChargeActivityScene.h"
#include "Scene/ChargeActivity/ChargeActivityScenePart.h"
#include "Scene/ChargeActivity/ChargeActivityScenePartMsg.h"
#include "Scene/ChargeActivity/ChargeActivityScenePartMsgItem.h"
#include "Scene/ConsumeActivity/ConsumeActivityRank.h"
#include "Scene/ConsumeActivity/ConsumeActivityScene.h"
#include "Scene/ConsumeActivity/ConsumeActivitySceneItem.h"
#include "Scene/RushLevelGift/RushLevelGiftLayer.h"
#include "Scene/RushLevelGift/RushLevelGiftPartMsg.h"
#include "Scene/TreasureBowl/TreasureBowlScene.h"
#include "Scene/MoneyCharm/MoneyCharmScene.h"
#include "Scene/FirstCharge/FirstChargeScene.h"
#include "Scene/FirstCharge/FirstChargeSceneItem.h"
#include "Scene/Common/CommonGetGoodsTips.h"
#include "Scene/Common/CommonGetGoodsTipsItem.h"
#include "Scene/Common/CommonTips.h"
#include "Scene/Common/CommonTipViews.h"
#include "Scene/Common/CommonTypeJump.h"
#include "Scene/Common/FunctionLayer.h"
#include "Scene/Common/MessageTipsScene.h"
#include "Scene/Common/MoneyCharmTips.h"
#include "Scene/Common/PowerBuy.h"
#include "Scene/Common/StrengthenTips.h"
#include "Scene/Common/TavernTopView.h"
#include "Scene/Common/VipUpgradeTips.h"
#include "Scene/CommonItem/FlowerNode.h"
#include "Scene/CommonItem/LoadingLayer.h"
#include "Scene/CommonItem/PopupReplyViews.h"
#include "Scene/CommonItem/WebViewLayer.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Equipment/EnhanceSubLayer.h"
#include "Scene/Equipment/EquipmentEnhanceLayer.h"
#include "Scene/Equipment/SynthetizeSubLayer.h"
#include "Scene/Equipment/EquipmentInheriteLayer.h"
#include "Scene/Equipment/EquipmentListItem.h"
#include "Scene/Equipment/EquipmentMainLayer.h"
#include "Scene/Equipment/EquipmentSaleLayer.h"
#include "Scene/Equipment/EquipmentSelectLayer.h"
#include "Scene/Equipment/EquipmentSelectListItem.h"
#include "Scene/Friend/FlowerGive.h"
#include "Scene/Friend/FriendAdd.h"
#include "Scene/Friend/FriendCliqueItem.h"
#include "Scene/Friend/FriendDetail.h"
#include "Scene/Friend/FriendDetailItem.h"
#include "Scene/Friend/FriendListItem.h"
#include "Scene/Friend/FriendRecommend.h"
#include "Scene/Friend/FriendScene.h"
#include "Scene/Friend/SignatureChange.h"
#include "Scene/Friend/TopFlower.h"
#include "Scene/GameMall/ChargeLayer.h"
#include "Scene/GameMall/ChargeListItem.h"
#include "Scene/GameMall/GameMallLayer.h"
#include "Scene/GameMall/MallListItem.h"
#include "Scene/GameMall/SalesItemDetail.h"
#include "Scene/GameMall/VIPLayer.h"
#include "Scene/GameMall/VipListExtItem.h"
#include "Scene/GameMall/VipListItem.h"
#include "Scene/Gift/GiftCdKeyScene.h"
#include "Scene/Gift/GiftListItem.h"
#include "Scene/Gift/GiftScene.h"
#include "Scene/GodHead/GodHeadDetailSubLayer.h"
#include "Scene/GodHead/GodHeadDetails.h"
#include "Scene/GodHead/GodHeadExchangeLayer.h"
#include "Scene/GodHead/GodHeadExchangeListItem.h"
#include "Scene/GodHead/GodHeadScene.h"
#include "Scene/GodHead/GodHeadSubScene.h"
#include "Scene/GodHead/GodHeadUpgradeLayer.h"
#include "Scene/HeroInheritance/HeroInheritanceItem.h"
#include "Scene/HeroInheritance/HeroInheritanceScene.h"
#include "Scene/HeroInheritance/InheritanceDetails.h"
#include "Scene/HeroInheritance/InheritanceResult.h"
#include "Scene/HeroInheritance/InheritancerInfo.h"
#include "Scene/HeroPartner/HeroCardMsg.h"
#include "Scene/HeroPartner/HeroCardScene.h"
#include "Scene/HeroPartner/HeroPartnerBuyEquiTips.h"
#include "Scene/HeroPartner/HeroPartnerDrug.h"
#include "Scene/HeroPartner/HeroPartnerDrugPage.h"
#include "Scene/HeroPartner/HeroPartnerEquitment.h"
#include "Scene/HeroPartner/HeroPartnerEquitmentCell.h"
#include "Scene/HeroPartner/HeroPartnerEquitmentPart.h"
#include "Scene/HeroPartner/HeroPartnerExit.h"
#include "Scene/HeroPartner/HeroPartnerInEquitment.h"
#include "Scene/HeroPartner/HeroPartnerMessage.h"
#include "Scene/HeroPartner/HeroPartnerScene.h"
#include "Scene/HeroPartner/HeroPartnerSceneManager.h"
#include "Scene/HeroPartner/HeroPartnerTrain.h"
#include "Scene/HeroInfo/HeroInfoGodHeadLayer.h"
#include "Scene/HeroInfo/HeroInfoMsg.h"
#include "Scene/HeroInfo/HeroInfoScene.h"
#include "Scene/HeroInfo/HeroInfoSceneManager.h"
#include "Scene/HeroPractice/HeroPracticeCleanTime.h"
#include "Scene/HeroPractice/HeroPracticeScene.h"
#include "Scene/HeroPractice/HeroPracticeSceneItem.h"
#include "Scene/HeroPractice/HeroPracticeSelectItem.h"
#include "Scene/HeroPractice/HeroPracticeSelectMode.h"
#include "Scene/HeroPractice/HeroPracticeSelectPartner.h"
#include "Scene/HeroPractice/HeroPracticeSuccess.h"
#include "Scene/HeroPractice/HeroPracticeSuccessParam.h"
#include "Scene/HeroPractice/HeroPracticeSuccessPart.h"
#include "Scene/HeroPractice/HeroPracticeUnLock.h"
#include "Scene/HeroSoul/HeroSoulGetSoul.h"
#include "Scene/HeroSoul/HeroSoulMessageCell.h"
#include "Scene/HeroSoul/HeroSoulScene.h"
#include "Scene/HeroSoul/HeroSoulSelectScene.h"
#include "Scene/Login/AccountChangeLayer.h"
#include "Scene/Login/AutoLoginLayer.h"
#include "Scene/Login/CareerSelectScene.h"
#include "Scene/Login/ChannelLogo.h"
#include "Scene/Login/InviteCodeDialog.h"
#include "Scene/Login/LoginAnnounce.h"
#include "Scene/Login/LoginController.h"
#include "Scene/Login/LoginMainLayer.h"
#include "Scene/Login/LoginScene.h"
#include "Scene/Login/ManulLoginLayer.h"
#include "Scene/Login/PasswordChangeLayer.h"
#include "Scene/Login/PreLoginSplash.h"
#include "Scene/Login/RegisterLayer.h"
#include "Scene/Login/ZoneListLayer.h"
#include "Scene/LoginLottery/LoginLotteryScene.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/MainScene/MainDetails.h"
#include "Scene/MainScene/MainLayer.h"
#include "Scene/MainScene/MainMoreLayer.h"
#include "Scene/MainScene/MainPartnerItem.h"
#include "Scene/MainScene/MainScreenHub.h"
#include "Scene/MatchMagical/MatchItem.h"
#include "Scene/MatchMagical/MatchLayer.h"
#include "Scene/MatchMagical/MatchMagicalScene.h"
#include "Scene/MatchMagical/MatchResult.h"
#include "Scene/Material/MaterialSubLayer.h"
#include "Scene/Message/MessageBattleDetailLayer.h"
#include "Scene/Message/MessageBattleResult.h"
#include "Scene/Message/MessageListItem.h"
#include "Scene/Message/MessagePrivateDetailLayer.h"
#include "Scene/Message/MessageRequestDetailLayer.h"
#include "Scene/Message/MessageScene.h"
#include "Scene/Message/MessageSystemDetailLayer.h"
#include "Scene/MysteryMall/MysteryGoodsDetails.h"
#include "Scene/MysteryMall/MysteryGoodsItem.h"
#include "Scene/MysteryMall/MysteryMallLayer.h"
#include "Scene/NewStore/EquipmentItem.h"
#include "Scene/NewStore/DevideLayer.h"
#include "Scene/NewStore/ExpandLayer.h"
#include "Scene/NewStore/ExpandSelector.h"
#include "Scene/NewStore/ExpandTips.h"
#include "Scene/NewStore/GoodsDetailsLayer.h"
#include "Scene/NewStore/GoodsItem.h"
#include "Scene/NewStore/HeroItem.h"
#include "Scene/NewStore/NewStoreLayer.h"
#include "Scene/NewStore/TGoodsItem.h"
#include "Scene/NewStore/TempStoreLayer.h"
#include "Scene/PlayerGuide/TipsGuide.h"
#include "Scene/Rank/RankFriendDetail.h"
#include "Scene/Rank/RankItem.h"
#include "Scene/Rank/RankItemTips.h"
#include "Scene/Rank/RankScene.h"
#include "Scene/Realm/RealmCross.h"
#include "Scene/Realm/RealmPartnerItem.h"
#include "Scene/Realm/RealmScene.h"
#include "Scene/Realm/RealmSelectPartner.h"
#include "Scene/Set/BindingAccount.h"
#include "Scene/Set/BindingMicroBlog.h"
#include "Scene/Set/CustomService.h"
#include "Scene/Set/HelpPage.h"
#include "Scene/Set/ProposalSend.h"
#include "Scene/Set/SetScene.h"
#include "Scene/Stunt/StuntScene.h"
#include "Scene/Synthesis/SynthesisCardScene.h"
#include "Scene/Synthesis/SynthesisCell.h"
#include "Scene/Synthesis/SynthesisCellPart.h"
#include "Scene/Synthesis/SynthesisDrugScene.h"
#include "Scene/Synthesis/SynthesisScene.h"
#include "Scene/Stunt/StuntSubScene.h"
#include "Scene/Task/TaskAwardItem.h"
#include "Scene/Task/TaskCompleteTips.h"
#include "Scene/Task/TaskDailyDescPart.h"
#include "Scene/Task/TaskDailyItem.h"
#include "Scene/Task/TaskDesc.h"
#include "Scene/Task/TaskItem.h"
#include "Scene/Task/TaskScene.h"
#include "Scene/Task/TaskSceneManager.h"
#include "Scene/Task/TaskTypeItem.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AnimationCache.h"
#include "engine/ui/SpriteFrameCache.h"
#include "engine/ui/TextureCache.h"

#include "battleService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <vector>

using engine::Director;
using engine::Node;

namespace {

// Whether a screen of the package was built; when it was not, the player is told the package is
// damaged (its loader has logged the file and the reason).
bool screenBuilt(const engine::Node* screen)
{
    // A built screen passes with no side effect, so callers can write one early return; a null one
    // has already been reported to the player when false comes back, and the caller must not
    // report it again.
    if (screen) return true;
    PackageDamageNotice::show();
    return false;
}

// Section codes of the game main scene: the command numbers of the hub's services.
constexpr int kHubSection = 30;
// Means that the hub has been left. When a screen takes the hub's place the frame goes from 30 to
// 31; a frame at another code keeps it. See replaceMainSceneLayerNotSetPosition().
constexpr int kAfterHubSection = 31;
// Where the login layers and the zone list are placed: the bottom centre of the window.
const engine::Point kLoginLayerPlace(240, 0);
// The password change form stands higher: it has four boxes.
const engine::Point kPasswordChangePlace(240, 60);
// The mall's third category, the coupon page.
constexpr int kCouponCategory = 2;

// Makes one table entry from the class's own layout constants and a function that asks for the
// loader when called, so filling the table creates no loader. Nothing in the types ties T to
// Loader: a wrong pair still compiles, and the names are no proof, as TipsGuide with
// AssistTipsLoader shows. Check both when adding an entry.
template <class T, class Loader>
RegisteredLayout registered()
{
    return RegisteredLayout{T::kLayoutClass, T::kLayoutPath, []() -> engine::NodeLoader* { return Loader::loader(); }};
}

} // namespace

// Creates the navigator on the first call and returns the same one afterwards. That first call
// also runs the constructor, which installs the reply and tip views, so it has an effect beyond
// handing out a pointer.
ScenesManager* ScenesManager::shareManage()
{
    // Every call of the navigator comes through here.
    ENGINE_ASSERT_MAIN_THREAD();
    // The static holds a pointer, so the end of the program does not run the destructor through
    // it, and the navigator stays usable while other statics are being destroyed.
    static ScenesManager* manager = new ScenesManager();
    return manager;
}

// Returns the table that pairs layout classes with their files and loaders. It is built on the
// first call and then shared by reference, so a caller may keep the reference. The last three
// entries exist only in builds with GAME_DEVELOPER_TOOLS set, so the size differs between builds.
const std::vector<RegisteredLayout>& ScenesManager::registeredLayouts()
{
    static const std::vector<RegisteredLayout> layouts = {
        registered<YesNoBox, YesNoBoxNodeLoader>(),
        registered<WindowsTips, WindowsTipsNodeLoader>(),
        registered<FlowerNode, FlowerNodeLoader>(),
        registered<LoginScene, LoginSceneLoader>(),
        registered<LoginAnnounce, LoginAnnounceLoader>(),
        registered<AutoLoginLayer, AutoLoginLayerLoader>(),
        registered<ZoneListLayer, ZoneListLayerLoader>(),
        registered<InviteCodeDialog, InviteCodeDialogNodeLoader>(),
        registered<CareerSelectScene, CareerSelectLayerLoader>(),
        registered<LoginMainLayer, LoginMainLayerLoader>(),
        registered<ManulLoginLayer, ManulLoginLayerLoader>(),
        registered<RegisterLayer, RegisterLayerLoader>(),
        registered<PasswordChangeLayer, PasswordChangeLayerLoader>(),
        registered<AccountChangeLayer, AccountChangeLayerLoader>(),
        registered<PreLoginSplash, LoginSplashLoader>(),
        registered<LoginLotteryScene, LoginLotterySceneLoader>(),
        registered<GameMainScene, GameMainSceneLayerLoader>(),
        registered<MainLayer, MainLayerLoader>(),
        registered<MainPartnerItem, MainPartnerItemNodeLoader>(),
        registered<MainDetails, MainDetailsLoader>(),
        registered<MainMoreLayer, MainMoreLayerLoader>(),
        registered<EmBattleScene, EmBattleSceneLoader>(),
        registered<TipsGuide, AssistTipsLoader>(),
        registered<BattleUnit, BattleCardNodeLoader>(),
        registered<BattleStatusBar, BattleStatusBarNodeLoader>(),
        registered<BattleBGLayer, BattleBGLayerLoader>(),
        registered<BattleHurtEffect, BattleHurtEffectNodeLoader>(),
        registered<BattleLoadingLayer, BattleLoadingLayerLoader>(),
        registered<WebViewLayer, WebViewLayerLoader>(),
        registered<CopyScene, CopySceneLoader>(),
        registered<CopyNormalScene, CopyNormalSceneLoader>(),
        registered<CopyItem, CopyItemLoader>(),
        registered<CopyEnterMessage, CopyEnterMessageLoader>(),
        registered<CopyResult, CopyResultNodeLoader>(),
        registered<CopyResultHeroMessagePart, CopyResultHeroMessagePartLoader>(),
        registered<CopyDrama, CopyDramaLoader>(),
        registered<CopyFirstMap, CopyFirstMapLoader>(),
        registered<CopySecondMap, CopySecondMapLoader>(),
        registered<CopyThirdMap, CopyThirdMapLoader>(),
        registered<CopyMode, CopyModeLoader>(),
        registered<CopyModeResult, CopyModeResultLoader>(),
        registered<CopyEliteScene, CopyEliteSceneLoader>(),
        registered<CopyEliteIndexPart, CopyEliteIndexPartLoader>(),
        registered<CopyModeForElite, CopyModeForEliteLoader>(),
        registered<CopyTeamMainSceneItem, CopyTeamMainSceneItemNodeLoader>(),
        registered<CopyTeamList, CopyTeamListLoader>(),
        registered<CopyTeamItem, CopyTeamItemLoader>(),
        registered<CopyTeamScene, CopyTeamSceneLoader>(),
        registered<CopyTeamCell, CopyTeamCellNodeLoader>(),
        registered<CopyTeamBuyTips, CopyTeamBuyTipsLoader>(),
        registered<CopyGetAwardTips, CopyGetAwardTipsLoader>(),
        registered<CommonGetGoodsTips, CommonGetGoodsTipsLoader>(),
        registered<CommonGetGoodsTipsItem, CommonGetGoodsTipsItemLoader>(),
        registered<MessageTipsScene, MessageTipsSceneLoader>(),
        registered<PowerBuy, PowerBuyLoader>(),
        registered<VipUpgradeTips, VipUpgradeTipsLoader>(),
        registered<FunctionLayer, FunctionLayerLoader>(),
        registered<StrengthenTips, StrengthenTipsLoader>(),
        registered<GodHeadScene, GodHeadLayerLoader>(),
        registered<GodHeadDetailSubLayer, GodHeadDetailSubLayerLoader>(),
        registered<GodHeadExchangeLayer, GodHeadExchangeLayerLoader>(),
        registered<GodHeadExchangeListItem, GodHeadExchangeListItemNodeLoader>(),
        registered<GodHeadSubScene, GodHeadSubLayerLoader>(),
        registered<GodHeadUpgradeLayer, GodHeadUpgradeLayerLoader>(),
        registered<GodHeadDetails, GodHeadDetailsLoader>(),
        registered<EquipmentMainLayer, EquipmentMainLayerLoader>(),
        registered<EquipmentListItem, EquipmentListItemNodeLoader>(),
        registered<EquipmentSaleLayer, EquipmentSaleLayerLoader>(),
        registered<EquipmentInheriteLayer, EquipmentInheriteLayerLoader>(),
        registered<EquipmentSelectLayer, EquipmentSelectLayerLoader>(),
        registered<EquipmentSelectListItem, EquipmentSelectListItemNodeLoader>(),
        registered<TempStoreLayer, TempStoreLayerLoader>(),
        registered<TGoodsItem, TGoodsItemNodeLoader>(),
        registered<GameMallLayer, GameMallLayerLoader>(),
        registered<MallListItem, MallListItemNodeLoader>(),
        registered<SalesItemDetail, SalesItemDetailNodeLoader>(),
        registered<ChargeLayer, ChargeLayerLoader>(),
        registered<ChargeLayerPart, ChargeLayerPartLoader>(),
        registered<ChargeListItem, ChargeListItemNodeLoader>(),
        registered<VIPLayer, VIPLayerLoader>(),
        registered<VipListItem, VipListItemNodeLoader>(),
        registered<VipListExtItem, VipListExtItemNodeLoader>(),
        registered<CommonTips, CommonTipsLoader>(),
        registered<MysteryMallLayer, MysteryMallLayerLoader>(),
        registered<MysteryGoodsItem, MysteryGoodsItemNodeLoader>(),
        registered<MysteryGoodsDetails, MysteryGoodsDetailsLoader>(),
        registered<RealmScene, RealmLayerLoader>(),
        registered<RealmSelectPartner, RealmSelectPartnerLoader>(),
        registered<RealmPartnerItem, RealmPartnerItemNodeLoader>(),
        registered<RealmCross, RealmCrossLoader>(),
        registered<TaskScene, TaskSceneLoader>(),
        registered<TaskTypeItem, TaskTypeItemLoader>(),
        registered<TaskItem, TaskItemLoader>(),
        registered<TaskDesc, TaskDescLoader>(),
        registered<TaskDailyItem, TaskDailyItemLoader>(),
        registered<TaskDailyDescPart, TaskDailyDescPartLoader>(),
        registered<TaskCompleteTips, TaskCompleteTipsLoader>(),
        registered<TaskAwardItem, TaskAwardItemLoader>(),
        registered<HeroPartnerScene, HeroPartnerSceneLoader>(),
        registered<HeroPartnerMessage, HeroPartnerMessageLoader>(),
        registered<HeroPartnerExit, HeroPartnerExitLoader>(),
        registered<HeroPartnerTrain, HeroPartnerTrainLoader>(),
        registered<HeroPartnerBuyEquiTips, HeroPartnerBuyEquiTipsLoader>(),
        registered<HeroPartnerInEquitment, HeroPartnerInEquitmentLoader>(),
        registered<HeroPartnerEquitmentCell, HeroPartnerEquitmentCellLoader>(),
        registered<HeroPartnerEquitment, HeroPartnerEquitmentLoader>(),
        registered<HeroPartnerEquitmentPart, HeroPartnerEquitmentPartLoader>(),
        registered<HeroPartnerDrug, HeroPartnerDrugLoader>(),
        registered<HeroPartnerDrugForce, HeroPartnerDrugForceLoader>(),
        registered<HeroPartnerDrugTrick, HeroPartnerDrugTrickLoader>(),
        registered<HeroPartnerDrugSpell, HeroPartnerDrugSpellLoader>(),
        registered<HeroCardScene, HeroCardSceneLoader>(),
        registered<HeroCardMsg, HeroCardMsgLoader>(),
        registered<HeroInfoScene, HeroInfoSceneLoader>(),
        registered<HeroInfoGodHeadLayer, HeroInfoGodHeadLayerLoader>(),
        registered<HeroInfoMsg, HeroInfoMsgLoader>(),
        registered<TavernTopView, TavernTopViewLoader>(),
        registered<CommonTypeJump, CommonTypeJumpLoader>(),
        registered<HeroPracticeScene, HeroPracticeSceneLoader>(),
        registered<HeroPracticeSceneItem, HeroPracticeSceneItemLoader>(),
        registered<HeroPracticeCleanTime, HeroPracticeCleanTimeLoader>(),
        registered<HeroPracticeUnLock, HeroPracticeUnLockLoader>(),
        registered<EquipmentEnhanceLayer, EquipmentEnhanceLayerLoader>(),
        registered<EnhanceSubLayer, EnhanceSubLayerLoader>(),
        registered<SynthetizeSubLayer, SynthetizeSubLayerLoader>(),
        registered<MaterialSubLayer, MaterialSubLayerLoader>(),
        registered<FriendScene, FriendSceneLoader>(),
        registered<FriendListItem, FriendListItemNodeLoader>(),
        registered<FriendCliqueItem, FriendCliqueItemNodeLoader>(),
        registered<FriendDetailItem, FriendDetailItemLoader>(),
        registered<BlackListDetailItem, BlackListDetailItemLoader>(),
        registered<FriendAdd, FriendAddLoader>(),
        registered<SignatureChange, SignatureChangeLoader>(),
        registered<FriendRecommend, FriendRecommendLoader>(),
        registered<FriendRecommendItem, FriendRecommendItemNodeLoader>(),
        registered<FlowerGive, FlowerGiveLoader>(),
        registered<FlowerGiveConfirm, FlowerGiveConfirmLoader>(),
        registered<TopFlower, TopFlowerLoader>(),
        registered<MessageScene, MessageLayerLoader>(),
        registered<MessageListItem, MessageListItemNodeLoader>(),
        registered<MessageSystemDetailLayer, MessageSystemDetailLayerLoader>(),
        registered<MessageRequestDetailLayer, MessageRequestDetailLayerLoader>(),
        registered<MessagePrivateDetailLayer, MessagePrivateDetailLayerLoader>(),
        registered<MessageBattleDetailLayer, MessageBattleDetailLayerLoader>(),
        registered<MessageBattleResult, MessageBattleResultLayerLoader>(),
        registered<AnnounceLayer, AnnounceLayerLoader>(),
        registered<AnnounceListItem, AnnounceListItemNodeLoader>(),
        registered<AnnounceDetailLayer, AnnounceDetailLayerLoader>(),
        registered<HeroPracticeSelectPartner, HeroPracticeSelectPartnerLoader>(),
        registered<HeroPracticeSelectItem, HeroPracticeSelectItemLoader>(),
        registered<HeroPracticeSelectMode, HeroPracticeSelectModeLoader>(),
        registered<HeroPracticeSuccess, HeroPracticeSuccessLoader>(),
        registered<HeroPracticeSuccessPart, HeroPracticeSuccessPartLoader>(),
        registered<HeroPracticeSuccessParam, HeroPracticeSuccessParamLoader>(),
        registered<StuntScene, StuntSceneLoader>(),
        registered<StuntSubScene, StuntSubSceneLoader>(),
        registered<HeroSoulScene, HeroSoulSceneLoader>(),
        registered<HeroSoulMessageCell, HeroSoulMessageCellLoader>(),
        registered<HeroSoulGetSoul, HeroSoulGetSoulLoader>(),
        registered<HeroSoulSelectScene, HeroSoulSelectSceneLoader>(),
        registered<InheritancerInfo, InheritancerInfoNodeLoader>(),
        registered<InheritanceDetails, InheritanceDetailsNodeLoader>(),
        registered<InheritanceResult, InheritanceResultNodeLoader>(),
        registered<HeroInheritanceScene, HeroInheritanceSceneLoader>(),
        registered<HeroInheritanceItem, HeroInheritanceItemNodeLoader>(),
        registered<EquipmentItem, EquipmentItemNodeLoader>(),
        registered<DevideLayer, DevideLayerLoader>(),
        registered<ExpandLayer, ExpandLayerLoader>(),
        registered<GoodsDetailsLayer, GoodsDetailsLayerLoader>(),
        registered<ExpandTips, ExpandTipsLoader>(),
        registered<ExpandSelector, ExpandSelectorLoader>(),
        registered<NewStoreLayer, NewStoreLayerLoader>(),
        registered<GoodsItem, GoodsItemNodeLoader>(),
        registered<HeroItem, HeroItemNodeLoader>(),
        registered<SetScene, SetSceneLoader>(),
        registered<BindingAccount, BindingAccountLoader>(),
        registered<BindingMicroBlog, BindingMicroBlogLoader>(),
        registered<CustomService, CustomServiceLoader>(),
        registered<HelpPage, HelpPageLoader>(),
        registered<ProposalSend, ProposalSendLoader>(),
        registered<CliqueHallScene, CliqueHallSceneLoader>(),
        registered<CliqueHallItem, CliqueHallItemLoader>(),
        registered<CliqueHallCreate, CliqueHallCreateLoader>(),
        registered<CliqueHallFind, CliqueHallFindLoader>(),
        registered<CliqueIndexScene, CliqueIndexSceneLoader>(),
        registered<CliqueBuilding, CliqueBuildingLoader>(),
        registered<CliqueNavigationLayer, CliqueNavigationLayerLoader>(),
        registered<CliqueMore, CliqueMoreLoader>(),
        registered<CliqueHomeScene, CliqueHomeSceneLoader>(),
        registered<CliqueContributionSubLayer, CliqueContributionSubLayerLoader>(),
        registered<CliqueInputBox, CliqueInputBoxLoader>(),
        registered<CliqueMemberScene, CliqueMemberSceneLoader>(),
        registered<CliqueMemberItem, CliqueMemberItemNodeLoader>(),
        registered<MembeRankMenu, MembeRankMenuLoader>(),
        registered<CliqueMemberMsgSubLayer, CliqueMemberMsgSubLayerLoader>(),
        registered<CliqueMemberApprovalScene, CliqueMemberApprovalSceneLoader>(),
        registered<CliqueMemberApprovalItem, CliqueMemberApprovalItemNodeLoader>(),
        registered<CliqueAppointScene, CliqueAppointSceneLoader>(),
        registered<CliqueAppointPart, CliqueAppointPartLoader>(),
        registered<CliqueAppointSelectScene, CliqueAppointSelectSceneLoader>(),
        registered<CliqueAppointItem, CliqueAppointItemNodeLoader>(),
        registered<CliqueDeclarationScene, CliqueDeclarationSceneLoader>(),
        registered<CliqueDeclarationPart, CliqueDeclarationPartLoader>(),
        registered<CliqueMountain, CliqueMountainLoader>(),
        registered<CliqueTemple, CliqueTempleLoader>(),
        registered<CliqueSoul, CliqueSoulLoader>(),
        registered<CliqueSoulItem, CliqueSoulItemLoader>(),
        registered<CliqueSoulPart, CliqueSoulPartLoader>(),
        registered<SynthesisScene, SynthesisSceneLoader>(),
        registered<SynthesisDrugScene, SynthesisDrugSceneLoader>(),
        registered<SynthesisCardScene, SynthesisCardSceneLoader>(),
        registered<SynthesisCell, SynthesisCellLoader>(),
        registered<SynthesisCellPart, SynthesisCellPartLoader>(),
        registered<CustomerSymSubmit, CustomerSymSubmitLoader>(),
        registered<ArenaMainScene, ArenaMainSceneLoader>(),
        registered<ArenaLayer, ArenaLayerLoader>(),
        registered<ArenaUserItem, ArenaUserItemNodeLoader>(),
        registered<ArenaSubLayer, ArenaSubLayerLoader>(),
        registered<ArenaResult, ArenaResultLoader>(),
        registered<StrengthCompareLayer, StrengthCompareLayerLoader>(),
        registered<StrengthCompareItem, StrengthCompareItemNodeLoader>(),
        registered<MainRoleDetails, MainRoleDetailsLoader>(),
        registered<BuyFightCountTips, BuyFightCountTipsLoader>(),
        registered<RecieveRankAwardsTips, RecieveRankAwardsTipsLoader>(),
        registered<RankItem, RankItemNodeLoader>(),
        registered<RankScene, RankSceneLoader>(),
        registered<RankItemTips, RankItemTipsLoader>(),
        registered<RankFriendDetail, RankFriendDetailLoader>(),
        registered<ActivityGiftLayer, ActivityGiftLayerLoader>(),
        registered<ActivityGiftLayerItem, ActivityGiftLayerItemNodeLoader>(),
        registered<OnlineGiftLayer, OnlineGiftLayerLoader>(),
        registered<GiftScene, GiftSceneLoader>(),
        registered<GiftListItem, GiftListItemNodeLoader>(),
        registered<GiftCdKeyScene, GiftCdKeySceneNodeLoader>(),
        registered<ActivityScene, ActivityLayerLoader>(),
        registered<BossIndexScene, BossIndexSceneLoader>(),
        registered<BossLayer, BossLayerLoader>(),
        registered<BossHarmAwardScene, BossHarmAwardSceneLoader>(),
        registered<BossFightResultScene, BossFightResultSceneLoader>(),
        registered<CopyMainScene, CopyMainSceneLoader>(),
        registered<CustomerSymCheck, CustomerSymCheckLoader>(),
        registered<CustomerSymCheckItem, CustomerSymCheckItemLoader>(),
        registered<CustomerSymCheckDesc, CustomerSymCheckDescLoader>(),
        registered<CustomerSymHow, CustomerSymHowLoader>(),
        registered<CustomerSymAddAsk, CustomerSymAddAskLoader>(),
        registered<MatchMagicalScene, MatchMagicalSceneLoader>(),
        registered<MatchLayer, MatchLayerLoader>(),
        registered<MatchItem, MatchItemNodeLoader>(),
        registered<MatchResult, MatchResultLayerLoader>(),
        registered<ClimbTowerScene, ClimbTowerSceneLoader>(),
        registered<TowerNode, TowerNodeLoader>(),
        registered<TowerNodeDetail, TowerNodeDetailLoader>(),
        registered<TowerFightResultScene, TowerFightResultSceneNodeLoader>(),
        registered<TowerFightResultHeroMessagePart, TowerFightResultHeroMessagePartLoader>(),
        registered<TowerBuyTimes, TowerBuyTimesLoader>(),
        registered<TowerTimesTips, TowerTimesTipsLoader>(),
        registered<ChatScene, ChatLayerLoader>(),
        registered<ChatFunctionLayer, ChatFunctionLayerLoader>(),
        registered<BuyHornLayer, BuyHornLayerLoader>(),
        registered<ChargeActivityScene, ChargeActivitySceneLoader>(),
        registered<ChargeActivityScenePart, ChargeActivityScenePartLoader>(),
        registered<ChargeActivityScenePartMsg, ChargeActivityScenePartMsgLoader>(),
        registered<ChargeActivityScenePartMsgItem, ChargeActivityScenePartMsgItemLoader>(),
        registered<ChargeActivityRank, ChargeActivityRankLoader>(),
        registered<ConsumeActivityScene, ConsumeActivitySceneLoader>(),
        registered<ConsumeActivitySceneItem, ConsumeActivitySceneItemLoader>(),
        registered<ConsumeActivityRank, ConsumeActivityRankLoader>(),
        registered<TreasureBowlScene, TreasureBowlSceneLoader>(),
        registered<FirstChargeScene, FirstChargeSceneLoader>(),
        registered<FirstChargeSceneItem, FirstChargeSceneItemLoader>(),
        registered<MoneyCharmScene, MoneyCharmLayerLoader>(),
        registered<MoneyCharmTips, MoneyCharmTipsLoader>(),
#if GAME_DEVELOPER_TOOLS
        registered<DemoLayer, DemoLayerLoader>(),
        registered<BattleDebugLayer, BattleDebugLayerLoader>(),
        registered<DebugLayer, DebugLayerLoader>(),
#endif
    };
    return layouts;
}

// Shows a node as a pop-up of the running scene and appends it to the list. The list keeps the
// order of opening, which removeSubLayerAtTop() relies on when it searches from the end. With no
// running scene or a null node nothing happens, and the node is neither shown nor listed.
void ScenesManager::addSubLayer(Node* node)
{
    engine::Scene* scene = Director::instance().getRunningScene();
    if (!scene || !node) return;
    // Comes before the append so that a pop-up which took itself off the scene and is now shown
    // again loses its old entry first and is not listed twice.
    dropStaleSubLayers();
    // The node joins the scene before it is listed. A pop-up that asks to be closed while it
    // enters is therefore not in the list yet; removeSubLayer() then posts a retry that runs once
    // the append below is done.
    scene->addChild(node);
    m_SubLayers->addObject(node);
}

// Closes one pop-up: it leaves the running scene and then the list. A null node or a missing scene
// is ignored. A node that is not listed is not removed from the scene at once but handed to
// retryRemoveSubLayer(), which decides whether it may still become listed.
void ScenesManager::removeSubLayer(Node* node)
{
    engine::Scene* scene = Director::instance().getRunningScene();
    if (!scene || !node) return;
    dropStaleSubLayers();
    if (!m_SubLayers->containsObject(node)) {
        retryRemoveSubLayer(node);
        return;
    }
    scene->removeChild(node, engine::Cleanup::Yes);
    m_SubLayers->removeObject(node);
}

// Closes the newest pop-up of the running scene and tells whether there was one. Say A was opened
// on the first scene, another scene was pushed and B opened there: the list is A, B. The first
// call closes B and returns true; the second finds that A belongs to the covered scene, leaves it
// and returns false.
bool ScenesManager::removeSubLayerAtTop()
{
    dropStaleSubLayers();
    if (m_SubLayers->count() == 0) return false;
    engine::Scene* scene = Director::instance().getRunningScene();
    if (!scene) {
        // Without a running scene there is nothing to detach the node from, and
        // dropStaleSubLayers() has done nothing either. The newest entry just leaves the list, and
        // the result stays false because no pop-up was closed on screen.
        m_SubLayers->removeLastObject();
        return false;
    }
    // The top of the scene shown: a covered scene keeps its pop-ups until it is back.
    for (std::size_t i = m_SubLayers->count(); i-- > 0;) {
        // The cast holds because addSubLayer() is the one place that fills the list, and it takes
        // Node pointers. Anything else put into the list would break the casts in the other walks
        // too.
        Node* node = static_cast<Node*>(m_SubLayers->objectAtIndex(i));
        if (node->getParent() != scene) continue;
        scene->removeChild(node, engine::Cleanup::Yes);
        m_SubLayers->removeObjectAtIndex(i);
        return true;
    }
    return false;
}

// Closes the pop-up of the running scene that carries the tag. With several of the same tag the
// one opened first goes and the others stay, because findSubLayerByTag() searches from the front.
// An unknown tag changes nothing.
void ScenesManager::removeSubLayerByTag(int tag)
{
    engine::Scene* scene = Director::instance().getRunningScene();
    if (!scene) return;
    dropStaleSubLayers();
    Node* found = findSubLayerByTag(tag);
    if (!found) return;
    scene->removeChild(found, engine::Cleanup::Yes);
    m_SubLayers->removeObject(found);
}

// Closes the running scene's pop-ups in two passes: the first collects them and takes them off the
// list, the second removes them from the scene. Calling it again straight away finds nothing to
// do, so screens that call it before replaceMainSceneLayer(), which calls it too, lose nothing by
// it.
void ScenesManager::removeAllSubLayer()
{
    dropStaleSubLayers();
    engine::Scene* scene = Director::instance().getRunningScene();
    // The scene shown loses its pop-ups; a covered scene keeps its own until it is back. They
    // leave the list first and are removed from a copy: a pop-up leaving the stage may use the
    // navigator again.
    std::vector<Node*> closing;
    // Walks from the end so that removing entry i does not move the entries still to be visited.
    for (std::size_t i = m_SubLayers->count(); i-- > 0;) {
        Node* node = static_cast<Node*>(m_SubLayers->objectAtIndex(i));
        // Without a running scene this test is skipped: each entry leaves the list, and the second
        // pass only releases the nodes.
        if (scene && node->getParent() != scene) continue;
        // Keeps the node alive between leaving the list here and the release in the second pass.
        // Each pointer in closing owns exactly this one reference, so the two calls must stay
        // paired.
        node->retain();
        closing.push_back(node);
        m_SubLayers->removeObjectAtIndex(i);
    }
    // The first pass collected from newest to oldest, so the reverse walk closes in the order of
    // opening: a list of A, B, C is collected as C, B, A and closed as A, B, C.
    for (auto node = closing.rbegin(); node != closing.rend(); ++node) {
        if (scene) scene->removeChild(*node, engine::Cleanup::Yes);
        (*node)->release();
    }
}

// Finds an open pop-up by its tag on the running scene. Null means there is no scene, no such tag,
// or that the pop-up belongs to a covered scene. The pointer is not retained for the caller, who
// should not keep it past the closing of the pop-up.
Node* ScenesManager::getSubLayerByTag(int tag)
{
    if (!Director::instance().getRunningScene()) return nullptr;
    dropStaleSubLayers();
    return findSubLayerByTag(tag);
}

// Counts the listed pop-ups, including those of a covered scene while another one is pushed over
// it. A count above zero therefore does not promise that removeSubLayerAtTop() has something to
// close.
int ScenesManager::getSubLayerCount()
{
    dropStaleSubLayers();
    return static_cast<int>(m_SubLayers->count());
}

// Shows the overlay with no event attached; null stands for both the target and the selector.
void ScenesManager::showLoading(const char* text)
{
    showLoading(text, nullptr, nullptr);
}

// Shows the loading overlay with a text and hands it the event to run. When the overlay cannot be
// built the method returns before the target is passed on, so the selector is not called through
// it and the caller gets no sign of this.
void ScenesManager::showLoading(const char* text, engine::Ref* target, engine::CallFuncSelector selector)
{
    LoadingLayer* loading = LoadingLayerLoader::load();
    if (!loading) return;
    loading->setTipsText(text);
    // The tag is how dimissLoading() finds the overlay again, since no pointer to it is kept.
    // Other pop-ups must not use the same tag, or they could be closed in its place.
    loading->setTag(kLoadingTag);
    loading->excuteLoadingEvent(target, selector);
    addSubLayer(loading);
}

// Closes one loading overlay, the oldest on the running scene. Two calls of showLoading() add two
// overlays and so need two calls here. With no overlay shown it does nothing.
void ScenesManager::dimissLoading()
{
    removeSubLayerByTag(kLoadingTag);
}

// Empties the texture, animation and sprite frame caches to free the memory of earlier screens.
// Methods that both clean and load call this before the loader; the other way round, the pictures
// just loaded for the new screen would be thrown out of the cache again. Screens that do not call
// it keep the caches as they are.
void ScenesManager::cleanUICache()
{
    engine::TextureCache& textures = engine::TextureCache::instance();
    textures.removeAllTextures();
    textures.removeUnusedTextures();
    engine::AnimationCache::instance().removeUnusedAnimations();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    frames.removeSpriteFrames();
    frames.removeUnusedSpriteFrames();
}

// Puts a finished scene on stage: the first scene of the process has to be started, later ones
// take the place of the running one. The pop-up list is not touched here. Pop-ups of the replaced
// scene become stale, and dropStaleSubLayers() discards them at the next use of the list.
void ScenesManager::runOrReplaceScene(engine::Scene* scene)
{
    Director& director = Director::instance();
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
}

// Returns the main frame if the running scene has one. The frame is known by its type and its
// place as the first child, which is how showWithGameBackground() adds it; a child put in front of
// it would make it unfindable. For a scene made by showOnNewScene() the first child is the screen
// itself, so the result is null.
GameMainScene* ScenesManager::getGameMainScene()
{
    engine::Scene* scene = Director::instance().getRunningScene();
    return scene ? dynamic_cast<GameMainScene*>(scene->getFirstChild()) : nullptr;
}

// The usual way to show a content screen: pop-ups of the old screen are closed, then the content
// is swapped. A null node still closes the pop-ups and leaves the old screen standing, which is
// why callers test the loader's result first.
void ScenesManager::replaceMainSceneLayer(Node* node)
{
    removeAllSubLayer();
    replaceMainSceneLayerNotSetPosition(node);
}

// Swaps the content layer of the main frame. What sets it apart from replaceMainSceneLayer() is
// that open pop-ups stay; neither of the two sets a position. The synthesis and chat screens come
// here directly because they have closed the pop-ups themselves. A null node is ignored, so a
// failed load may be passed in.
void ScenesManager::replaceMainSceneLayerNotSetPosition(Node* node)
{
    if (!node) return;
    GameMainScene* frame = getGameMainScene();
    // The running scene may be a login, mall or other scene without the frame. Then a new frame is
    // built around the node instead, and the section handling below is not reached.
    if (!frame) {
        showWithGameBackground(node);
        return;
    }
    // Keeps the frame's section in step with the content. Showing the hub sets 30. Showing another
    // screen while the section is 30 moves it to 31, so the frame no longer counts as showing the
    // hub. With a section of, say, 40 the other screen leaves it at 40.
    if (dynamic_cast<MainLayer*>(node)) {
        frame->setSelectPage(kHubSection);
    } else if (frame->getSelectPage() == kHubSection) {
        frame->setSelectPage(kAfterHubSection);
    }
    // The old screen leaves before the new one is set, so the frame has one content layer at a
    // time. Whatever must reach the old screen first has to run before this step, as
    // keepShownBagLists() does. A frame without content yet gives null here and nothing is
    // removed.
    if (Node* old = frame->getContentLayer()) old->removeFromParent(engine::Cleanup::Yes);
    // Set before the node is added, so that a screen which asks the frame for its content while it
    // enters already finds itself.
    frame->setContentLayer(node);
    frame->addChild(node);
}

// Builds a new main frame on a new scene, with the node as its content; a null node gives the bare
// frame. If the frame cannot be built, the player is told and the running scene stays, without the
// node being shown.
void ScenesManager::showWithGameBackground(Node* node)
{
    GameMainScene* frame = GameMainSceneLayerLoader::load();
    if (!screenBuilt(frame)) return;
    engine::Scene* scene = engine::Scene::create();
    // Requested for each new frame. This does not restart the music when the player comes back
    // from a scene without the frame, since MusicUtil leaves a tune alone that has already been
    // started.
    MusicUtil::shareManager()->playMainBackgroundMusic();
    scene->addChild(frame);
    if (node) {
        frame->setContentLayer(node);
        frame->addChild(node);
    }
    // The scene goes on stage last, when the frame and its content are already in place, so it is
    // not shown half built.
    runOrReplaceScene(scene);
}

// Returns the player to the hub. The caches and pop-ups go first, so they are gone even when the
// hub cannot be built; in that case the damage notice appears and the old screen stays.
// replaceMainSceneLayer() recognises the hub by its class and sets the section to 30.
void ScenesManager::showGameMainScene()
{
    cleanUICache();
    removeAllSubLayer();
    MainLayer* hub = MainLayerLoader::load();
    if (!screenBuilt(hub)) return;
    replaceMainSceneLayer(hub);
}

// Closes the pop-ups before loading, so a panel that cannot be built leaves the old screen without
// them. Failure is silent here: the notice is kept for screens the game cannot go on without.
void ScenesManager::showMainDetails()
{
    removeAllSubLayer();
    if (MainDetails* panel = MainDetailsLoader::load()) replaceMainSceneLayer(panel);
}

void ScenesManager::showMainMoreLayer()
{
    cleanUICache();
    removeAllSubLayer();
    if (MainMoreLayer* menu = MainMoreLayerLoader::load()) replaceMainSceneLayer(menu);
}

void ScenesManager::showSetScene()
{
    removeAllSubLayer();
    if (SetScene* settings = SetSceneLoader::load()) replaceMainSceneLayer(settings);
}

// Leaves the pop-ups to replaceMainSceneLayer(), which runs only when the screen was built. After
// a failed load the old screen therefore still has its pop-ups, unlike in the methods that call
// removeAllSubLayer() first.
void ScenesManager::showEmBattleScene()
{
    cleanUICache();
    if (EmBattleScene* formation = EmBattleSceneLoader::load()) replaceMainSceneLayer(formation);
}

void ScenesManager::showStuntScene()
{
    removeAllSubLayer();
    if (StuntScene* schools = StuntSceneLoader::load()) replaceMainSceneLayer(schools);
}

// Opens the detail of one entry. The choice is not passed to the screen but stored in the shared
// StuntData, which has to happen before the screen is loaded. Positions count from 0: with 5
// entries, 4 is the last that opens and 5 is ignored, leaving currentIndex and the shown screen as
// they were.
void ScenesManager::showStuntSubScene(int index)
{
    StuntData* skills = GameDataManager::shareManager()->getStuntData();
    if (index >= skills->getStuntUnitsCount()) return;
    skills->currentIndex = index;
    removeAllSubLayer();
    if (StuntSubScene* detail = StuntSubSceneLoader::load()) replaceMainSceneLayer(detail);
}

void ScenesManager::showHeroSoulSelectScene()
{
    cleanUICache();
    removeAllSubLayer();
    // A new tavern frame opens on its tavern tab, which shows the soul panel.
    if (TavernTopView* tavern = TavernTopViewLoader::load()) replaceMainSceneLayer(tavern);
}

// The mystery mall is not a screen of its own but one of the views of the tavern frame, the same
// frame that showHeroSoulSelectScene() opens.
void ScenesManager::showMysterMallScene()
{
    cleanUICache();
    TavernTopView* tavern = TavernTopViewLoader::load();
    if (!tavern) return;
    // Chosen before the frame is shown, so it enters on the mall and does not first show the
    // tavern tab it would open on by itself.
    tavern->setTavernShowType(Tavern_Show_MysteryMall);
    replaceMainSceneLayer(tavern);
}

void ScenesManager::showHeroSoulScene()
{
    cleanUICache();
    removeAllSubLayer();
    if (HeroSoulScene* shop = HeroSoulSceneLoader::load()) replaceMainSceneLayer(shop);
}

void ScenesManager::showHeroSoulGetSoulScene()
{
    cleanUICache();
    removeAllSubLayer();
    if (HeroSoulGetSoul* draw = HeroSoulGetSoulLoader::load()) replaceMainSceneLayer(draw);
}

// Opens the partner screen on the partner at a position in the list. The position is set and the
// screen made known to HeroPartnerSceneManager before it goes on show, so code that runs as the
// screen enters can already reach it through that manager.
void ScenesManager::showPartnerScene(int index)
{
    cleanUICache();
    HeroPartnerScene* screen = HeroPartnerSceneLoader::load();
    if (!screen) return;
    screen->setSelectHero(index);
    HeroPartnerSceneManager::shareManager()->setHeroPartnerScene(screen);
    replaceMainSceneLayer(screen);
}

// Finds the partner by id and opens the screen at its position, for callers that know the id but
// not the place in the list. The first match wins. The search is linear and compares whole ids.
void ScenesManager::showPartnerScene(const std::string& heroId)
{
    HeroPartnerDataManager* partners = GameDataManager::shareManager()->getHeroPartnerDataManager();
    for (int i = 0; i < partners->getHeroPartnerListSize(); ++i) {
        if (partners->getHeroPartnerAt(i)->id == heroId) {
            // The overload cleans the caches itself, so the call after the loop is for the case in
            // which no partner has the id. Then nothing else happens: the old screen and its
            // pop-ups stay.
            showPartnerScene(i);
            return;
        }
    }
    cleanUICache();
}

// The screen is opened by HeroInfoSceneManager, not by this class; only the caches are emptied
// here, before that manager builds it.
void ScenesManager::showPartnerSceneByOther()
{
    cleanUICache();
    HeroInfoSceneManager::shareManager()->showHeroInfoScene();
}

// The caller has built and filled the screen already, so this one only places it. A null node is
// ignored and the pop-ups stay open.
void ScenesManager::showPartnerMessageScene(Node* node)
{
    if (node) replaceMainSceneLayer(node);
}

void ScenesManager::showPartnerTrainScene(Node* node)
{
    if (node) replaceMainSceneLayer(node);
}

// The caches are emptied even when the node is null; the screen and the pop-ups then stay as they
// are. The node was built by the caller before this cleaning, in contrast to the methods that load
// their screen themselves.
void ScenesManager::showEquipmentEnhanceLayer(Node* node)
{
    cleanUICache();
    if (node) replaceMainSceneLayer(node);
}

// A pop-up over the present screen, so the content layer stays and is there again when this one
// closes.
void ScenesManager::showMaterialSubLayer()
{
    MaterialSubLayer* popup = MaterialSubLayerLoader::load();
    if (!popup) return;
    popup->setPosition(engine::Point(0, kMaterialSubLayerY));
    addSubLayer(popup);
}

void ScenesManager::showExandLayer()
{
    ExpandLayer* dialog = ExpandLayerLoader::load();
    if (!dialog) return;
    // Tells the dialog who opened it. Set before addSubLayer(), because the dialog may look at it
    // as soon as it enters the scene.
    dialog->openType = ExpandLayer::kOpenedByNavigator;
    addSubLayer(dialog);
}

void ScenesManager::showEquipmentMainLayer()
{
    cleanUICache();
    if (EquipmentMainLayer* list = EquipmentMainLayerLoader::load()) replaceMainSceneLayer(list);
}

// Opens the bag, also when the player comes back to it from the temporary store. The order
// matters: take the goods back, load the new bag, tell a bag already on show to keep its lists,
// then swap.
void ScenesManager::showNewStoreScene()
{
    // takeBackFromTempStore() is called for its effect as well as its answer, so it must run on
    // each opening. When it returns true the caches are kept; when it returns false they are
    // emptied before the bag is loaded.
    if (!GameDataManager::shareManager()->getGoodsData()->takeBackFromTempStore()) cleanUICache();
    NewStoreLayer* bag = NewStoreLayerLoader::load();
    if (!bag) return;
    bag->setPosition(engine::Point(0.0f, 0.0f));
    // Comes after the load has succeeded. Had it come earlier, a failed load would leave the shown
    // bag in place but already told that it is leaving.
    keepShownBagLists();
    replaceMainSceneLayer(bag);
}

// Asks a bag on show to keep its lists when it is taken off, since the screen that follows uses
// the same data. It looks at the frame's present content, so it must run before
// replaceMainSceneLayer() removes that content. Without a frame, or with another screen on show,
// it does nothing.
void ScenesManager::keepShownBagLists()
{
    GameMainScene* frame = getGameMainScene();
    if (auto* shown = frame ? dynamic_cast<NewStoreLayer*>(frame->getContentLayer()) : nullptr) {
        shown->keepListsOnLeaving();
    }
}

void ScenesManager::showEquipmentInheriteScene()
{
    cleanUICache();
    if (EquipmentInheriteLayer* inheritance = EquipmentInheriteLayerLoader::load()) replaceMainSceneLayer(inheritance);
}

// Places a selection list that the caller has built. As with the enhance screen, the caches are
// emptied whether or not there is a node to show.
void ScenesManager::showEquipmentInheriteSelectLayer(Node* node)
{
    cleanUICache();
    if (node) replaceMainSceneLayer(node);
}

// Opens as a pop-up raised by 82 and not as content, so the screen beneath stays and is back when
// the sale closes.
void ScenesManager::showEquipmentSaleLayer()
{
    cleanUICache();
    EquipmentSaleLayer* sale = EquipmentSaleLayerLoader::load();
    if (!sale) return;
    sale->setPosition(engine::Point(0.0f, 82.0f));
    addSubLayer(sale);
}

// Opens the temporary store as content. Unlike the bag it does not empty the caches, and it takes
// no goods back; that is left to showNewStoreScene() on the way back.
void ScenesManager::showTempStore()
{
    TempStoreLayer* store = TempStoreLayerLoader::load();
    if (!store) return;
    store->setPosition(engine::Point(0.0f, 0.0f));
    // The lists a bag empties on leaving hold the store's first page.
    keepShownBagLists();
    replaceMainSceneLayer(store);
}

// The mall takes a whole scene without the main frame. Going back to a content screen therefore
// passes through showWithGameBackground(), which builds a new frame. A failed load is passed on as
// null, and showOnNewScene() reports it.
void ScenesManager::showGameMallScene()
{
    cleanUICache();
    showOnNewScene(GameMallLayerLoader::load());
}

// The common start of the two ways into the synthesis screen. It closes the pop-ups itself because
// both callers swap the content with the method that leaves pop-ups alone. Null means the screen
// was not built; the pop-ups and caches are gone all the same.
SynthesisScene* ScenesManager::loadSynthesisScene()
{
    removeAllSubLayer();
    cleanUICache();
    SynthesisScene* screen = SynthesisSceneLoader::load();
    if (screen) screen->setPosition(engine::Point(0.0f, 0.0f));
    return screen;
}

void ScenesManager::showSynthesis()
{
    // A null screen may go straight in, because the swap ignores it and the old content stays.
    replaceMainSceneLayerNotSetPosition(loadSynthesisScene());
}

void ScenesManager::showSynthesisToCard()
{
    SynthesisScene* screen = loadSynthesisScene();
    if (!screen) return;
    // Switches to the card page as if its menu had been pressed, with null for the pressed item.
    // Done before the screen is shown, so the player does not see the first page flash by. This
    // call is also why the null test above is needed here and not in showSynthesis().
    screen->onCardMenu(nullptr);
    replaceMainSceneLayerNotSetPosition(screen);
}

// Opens the charge list on its own scene and returns it so that the caller can go on working with
// it or see that it failed. Null means that it was not built, that the player has already been
// told, and that the old scene is still running. The caller does not own the pointer.
ChargeLayer* ScenesManager::showChargeScene()
{
    ChargeLayer* list = ChargeLayerLoader::load();
    showOnNewScene(list);
    return list;
}

// Opens the charge list from a server reply. True means that all three steps succeeded: the header
// is accepted for the charge command, the content could be decoded, and the screen was built. Each
// failure returns before the next step, so the content of a refused reply is not decoded.
bool ScenesManager::showChargeSceneForReply(const ResponseHeader& header, std::string content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ChargeService, header)) {
        return false;
    }
    // The list is stored in the shared data before the screen is built, since the screen receives
    // no data of its own here. The content is moved along and must not be read after this.
    if (!GameDataManager::shareManager()->decodeChargeListData(std::move(content))) return false;
    return showChargeScene() != nullptr;
}

void ScenesManager::showVIPScene()
{
    showOnNewScene(VIPLayerLoader::load());
}

void ScenesManager::showGameMallSceneToCoupion()
{
    GameMallLayer* mall = GameMallLayerLoader::load();
    // The guard lets a failed load run on to showOnNewScene(), which tells the player; returning
    // early would leave the button without any answer. The category is chosen before the mall is
    // shown.
    if (mall) mall->setHightLightIndex(kCouponCategory);
    showOnNewScene(mall);
}

void ScenesManager::showArenaMainScene()
{
    if (ArenaMainScene* card = ArenaMainSceneLoader::load()) replaceMainSceneLayer(card);
}

void ScenesManager::showArenaScene()
{
    ArenaLayer* arena = ArenaLayerLoader::load();
    if (!arena) return;
    arena->setPosition(engine::Point(0.0f, 0.0f));
    replaceMainSceneLayer(arena);
}

void ScenesManager::showArenaSubScene()
{
    if (ArenaSubLayer* ranking = ArenaSubLayerLoader::load()) replaceMainSceneLayer(ranking);
}

// The gift dialogs lie over the present screen as pop-ups; when one cannot be built, nothing
// changes on screen.
void ScenesManager::showActivityGiftSubLayer()
{
    if (ActivityGiftLayer* dialog = ActivityGiftLayerLoader::load()) addSubLayer(dialog);
}

void ScenesManager::showOnlineGiftSubLayer()
{
    if (OnlineGiftLayer* dialog = OnlineGiftLayerLoader::load()) addSubLayer(dialog);
}

void ScenesManager::showGiftScene()
{
    cleanUICache();
    if (GiftScene* gifts = GiftSceneLoader::load()) replaceMainSceneLayer(gifts);
}

void ScenesManager::showActivityScene()
{
    if (ActivityScene* meal = ActivityLayerLoader::load()) replaceMainSceneLayer(meal);
}

void ScenesManager::showCopyMainScene()
{
    if (CopyMainScene* card = CopyMainSceneLoader::load()) replaceMainSceneLayer(card);
}

void ScenesManager::showBossIndexScene()
{
    cleanUICache();
    if (BossIndexScene* card = BossIndexSceneLoader::load()) replaceMainSceneLayer(card);
}

void ScenesManager::showBossScene()
{
    cleanUICache();
    if (BossLayer* boss = BossLayerLoader::load()) replaceMainSceneLayer(boss);
}

void ScenesManager::showBossHarmAwardScene()
{
    if (BossHarmAwardScene* award = BossHarmAwardSceneLoader::load()) replaceMainSceneLayer(award);
}

void ScenesManager::showBossFightResultScene()
{
    if (BossFightResultScene* result = BossFightResultSceneLoader::load()) replaceMainSceneLayer(result);
}

void ScenesManager::showRushLevelGiftScene()
{
    cleanUICache();
    if (RushLevelGiftLayer* gifts = RushLevelGiftLayerLoader::load()) replaceMainSceneLayer(gifts);
}

void ScenesManager::showWorshipScene()
{
    cleanUICache();
    if (WorshipScene* worship = WorshipSceneLoader::load()) replaceMainSceneLayer(worship);
}

void ScenesManager::showRushLevelGiftDetailSubLayer()
{
    if (RushLevelGiftPartMsg* dialog = RushLevelGiftPartMsgLoader::load()) addSubLayer(dialog);
}

void ScenesManager::showWorshipSubLayer()
{
    if (WorshipPartMsg* dialog = WorshipPartMsgLoader::load()) addSubLayer(dialog);
}

void ScenesManager::showTreasureBowlScene()
{
    cleanUICache();
    if (TreasureBowlScene* bowl = TreasureBowlSceneLoader::load()) replaceMainSceneLayer(bowl);
}

void ScenesManager::showMoneyCharmScene()
{
    if (MoneyCharmScene* tree = MoneyCharmLayerLoader::load()) replaceMainSceneLayer(tree);
}

// Takes the place of the pop-up on top instead of lying over it. With X and Y open, Y closes and
// the new box comes over X. On a screen without pop-ups the first step does nothing.
void ScenesManager::showMoneyCharmTips()
{
    removeSubLayerAtTop();
    if (MoneyCharmTips* box = MoneyCharmTipsLoader::load()) addSubLayer(box);
}

void ScenesManager::showMatchMagicalMainScene()
{
    cleanUICache();
    if (MatchMagicalScene* entry = MatchMagicalSceneLoader::load()) replaceMainSceneLayer(entry);
}

void ScenesManager::showMatchMagicalScene()
{
    cleanUICache();
    if (MatchLayer* list = MatchLayerLoader::load()) replaceMainSceneLayer(list);
}

void ScenesManager::showMatchResultScene()
{
    MatchResult* result = MatchResultLayerLoader::load();
    if (!result) return;
    result->setPosition(engine::Point(0.0f, 0.0f));
    addSubLayer(result);
}

// Shows the result over the arena with other pop-ups closed. The result is loaded first, so a
// failed load leaves the open pop-ups alone; showTowerFightResultScene() has the opposite order.
void ScenesManager::showArenaResultScene()
{
    ArenaResult* result = ArenaResultLoader::load();
    if (!result) return;
    removeAllSubLayer();
    result->setPosition(engine::Point(0.0f, 0.0f));
    addSubLayer(result);
}

void ScenesManager::showPartnerDrugScene(Node* node)
{
    if (node) replaceMainSceneLayer(node);
}

void ScenesManager::showHeroInheritanceScene()
{
    removeAllSubLayer();
    if (HeroInheritanceScene* screen = HeroInheritanceSceneLoader::load()) replaceMainSceneLayer(screen);
}

void ScenesManager::showCliqueIndexScene()
{
    if (CliqueIndexScene* map = CliqueIndexSceneLoader::load()) replaceMainSceneLayer(map);
}

void ScenesManager::showFriendScene()
{
    cleanUICache();
    if (FriendScene* hub = FriendSceneLoader::load()) replaceMainSceneLayer(hub);
}

// Opens the friend screen directly on the black list.
void ScenesManager::showFriendSceneWithBlackListClicked()
{
    FriendScene* hub = FriendSceneLoader::load();
    if (!hub) return;
    replaceMainSceneLayer(hub);
    // Called after the swap, when the screen is already part of the running scene. The pointer is
    // still good here because the frame now holds the screen.
    hub->showBlackListButton();
}

void ScenesManager::showFriendRecommend()
{
    if (FriendRecommend* screen = FriendRecommendLoader::load()) replaceMainSceneLayer(screen);
}

// The cards are built by create() in code and not from a layout file, so there is no loader. Null
// is still tested, as creation can fail.
void ScenesManager::showFriendDetail()
{
    if (FriendDetail* cards = FriendDetail::create()) replaceMainSceneLayer(cards);
}

void ScenesManager::showBlackListDetail()
{
    if (BlackListDetail* cards = BlackListDetail::create()) replaceMainSceneLayer(cards);
}

void ScenesManager::showFriendAdd()
{
    if (FriendAdd* box = FriendAddLoader::load()) addSubLayer(box);
}

// Opens the box in which the signature is typed. It is given the friend screen that opened it, as
// the box itself is a child of the scene and not of that screen.
void ScenesManager::showSignatureChange(FriendScene* hub)
{
    SignatureChange* box = SignatureChangeLoader::load();
    if (!box) return;
    box->setFriendScene(hub);
    box->setAnchorPoint(engine::Point(0.0f, 0.0f));
    // The same height serves the two clique input boxes, so the three text boxes appear at one
    // place; change kInputBoxY with all of them in mind.
    box->setPosition(engine::Point(0.0f, kInputBoxY));
    addSubLayer(box);
}

// Opens the flower screen and tells it where its way back leads. The screen can be reached from
// several places and is content, not a pop-up, so the screen it came from no longer exists when it
// closes and has to be opened anew.
void ScenesManager::showFlowerGive(FlowerReturn::RETURN_TO returnTo)
{
    removeAllSubLayer();
    FlowerGive* screen = FlowerGiveLoader::load();
    if (!screen) return;
    screen->setReturnTo(returnTo);
    replaceMainSceneLayer(screen);
}

void ScenesManager::showTopFlower(FlowerReturn::RETURN_TO returnTo)
{
    TopFlower* screen = TopFlowerLoader::load();
    if (!screen) return;
    screen->setReturnTo(returnTo);
    replaceMainSceneLayer(screen);
}

// Closes the pop-ups itself because the swap used here does not. The caches are emptied before the
// chat is loaded.
void ScenesManager::showChatScene()
{
    removeAllSubLayer();
    cleanUICache();
    if (ChatScene* chat = ChatLayerLoader::load()) replaceMainSceneLayerNotSetPosition(chat);
}

// Opens the chat from a server reply. False means that the header was not accepted for the chat
// command or that the content could not be decoded; the old screen then stays. True says the reply
// was good and the chat was asked for, whereas showChargeSceneForReply() also takes the building
// of the screen into account.
bool ScenesManager::showChatSceneForReply(const ResponseHeader& header, std::string content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Chat, header)) return false;
    // The messages must be in the shared data before showChatScene() builds the screen, since
    // nothing is handed to it.
    if (!GameDataManager::shareManager()->decodeChatListProtoData(std::move(content))) return false;
    showChatScene();
    return true;
}

// Offers the chat functions for one player. The older pop-ups are closed first, so the box stands
// alone, and returnTo tells it which screen to go back to.
void ScenesManager::showChatSelectLayer(ChatReturn::RETURN_TO returnTo)
{
    removeAllSubLayer();
    ChatFunctionLayer* box = ChatFunctionLayerLoader::load();
    if (!box) return;
    box->setReturnTo(returnTo);
    addSubLayer(box);
}

void ScenesManager::showChatBuyHornLayer()
{
    if (BuyHornLayer* dialog = BuyHornLayerLoader::load()) addSubLayer(dialog);
}

// Refreshes the channel on show when the player is looking at the chat. On another screen, or in a
// scene without the main frame, the call is dropped, so it can come at a moment when the chat has
// already been left.
void ScenesManager::askChatChannelAgain()
{
    GameMainScene* frame = getGameMainScene();
    if (ChatScene* chat = frame ? dynamic_cast<ChatScene*>(frame->getContentLayer()) : nullptr) {
        chat->askShownChannelAgain();
    }
}

void ScenesManager::showMessageScene()
{
    removeAllSubLayer();
    cleanUICache();
    if (MessageScene* centre = MessageLayerLoader::load()) replaceMainSceneLayer(centre);
}

void ScenesManager::showMsgPrivateDetail()
{
    if (MessagePrivateDetailLayer* conversation = MessagePrivateDetailLayerLoader::load()) addSubLayer(conversation);
}

// Lies over the message centre as a pop-up, so the player is back in the same list after closing
// it.
void ScenesManager::showMessageBattleResultScene()
{
    MessageBattleResult* result = MessageBattleResultLayerLoader::load();
    if (!result) return;
    result->setPosition(engine::Point(0.0f, 0.0f));
    addSubLayer(result);
}

// Pushes the board over the running scene instead of replacing it. The covered scene and its
// pop-ups come back when the board is popped; until then dropStaleSubLayers() keeps those pop-ups
// listed because more than one scene is on the stack. The board's scene has no main frame.
void ScenesManager::showAnnouncementScene()
{
    AnnounceLayer* board = AnnounceLayerLoader::load();
    if (!screenBuilt(board)) return;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(board);
    Director::instance().pushScene(scene);
}

void ScenesManager::showCliqueHomeScene()
{
    if (CliqueHomeScene* home = CliqueHomeSceneLoader::load()) replaceMainSceneLayer(home);
}

// Opens the shared clique input box for the announcement by giving it the home screen.
// showCliqueDeclarationChange() uses the same box class but gives it a declaration part instead,
// and so decides what the text is for.
void ScenesManager::showCliqueAnnouChange(CliqueHomeScene* home)
{
    CliqueInputBox* box = CliqueInputBoxLoader::load();
    if (!box) return;
    box->setHomeScene(home);
    box->setAnchorPoint(engine::Point(0.0f, 0.0f));
    box->setPosition(engine::Point(0.0f, kInputBoxY));
    addSubLayer(box);
}

void ScenesManager::showCliqueContributionSubLayer()
{
    if (CliqueContributionSubLayer* dialog = CliqueContributionSubLayerLoader::load()) addSubLayer(dialog);
}

void ScenesManager::showClimbTowerScene()
{
    if (ClimbTowerScene* map = ClimbTowerSceneLoader::load()) replaceMainSceneLayer(map);
}

// Closes the pop-ups first and then loads, so the panel stands alone; if it cannot be built, the
// pop-ups are gone all the same.
void ScenesManager::showTowerFightResultScene()
{
    removeAllSubLayer();
    TowerFightResultScene* panel = TowerFightResultSceneNodeLoader::load();
    if (!panel) return;
    panel->setPosition(engine::Point(0, 0));
    addSubLayer(panel);
}

void ScenesManager::showTowerBuyTimes()
{
    if (TowerBuyTimes* box = TowerBuyTimesLoader::load()) addSubLayer(box);
}

void ScenesManager::showTowerTimesTips()
{
    if (TowerTimesTips* tip = TowerTimesTipsLoader::load()) addSubLayer(tip);
}

void ScenesManager::showRankScene()
{
    removeAllSubLayer();
    if (RankScene* screen = RankSceneLoader::load()) replaceMainSceneLayer(screen);
}

// Opens the player card from a ranking. The way back and the position in the ranking are both set
// before the screen is shown; it gets no other hint as to whose card it is.
void ScenesManager::showRankUserInfo(RankReturn::RETURN_TO returnTo, int index)
{
    RankItemTips* screen = RankItemTipsLoader::load();
    if (!screen) return;
    screen->setReturnTo(returnTo);
    screen->setRankIndex(index);
    replaceMainSceneLayer(screen);
}

// Works like showRankUserInfo() but has no position to pass on, and a failed load leaves a line in
// the log.
void ScenesManager::showRankFriendScene(RankReturn::RETURN_TO returnTo)
{
    RankFriendDetail* screen = RankFriendDetailLoader::load();
    if (!screen) {
        engine::log("RankFriendDetailLoader load error ~~~ ");
        return;
    }
    screen->setReturnTo(returnTo);
    replaceMainSceneLayer(screen);
}

void ScenesManager::showCliqueMemberScene()
{
    if (CliqueMemberScene* tab = CliqueMemberSceneLoader::load()) replaceMainSceneLayer(tab);
}

void ScenesManager::showCliqueMemberApprovalScene()
{
    if (CliqueMemberApprovalScene* tab = CliqueMemberApprovalSceneLoader::load()) replaceMainSceneLayer(tab);
}

void ScenesManager::showCliqueAppointScene()
{
    if (CliqueAppointScene* tab = CliqueAppointSceneLoader::load()) replaceMainSceneLayer(tab);
}

void ScenesManager::showCliqueAppointSelectScene()
{
    if (CliqueAppointSelectScene* list = CliqueAppointSelectSceneLoader::load()) replaceMainSceneLayer(list);
}

void ScenesManager::showCliqueDeclarationScene()
{
    if (CliqueDeclarationScene* tab = CliqueDeclarationSceneLoader::load()) replaceMainSceneLayer(tab);
}

// The declaration's use of the input box: the part handed over is the one whose text is being
// changed. The box is placed exactly as for the announcement, so both look alike.
void ScenesManager::showCliqueDeclarationChange(CliqueDeclarationPart* part)
{
    CliqueInputBox* box = CliqueInputBoxLoader::load();
    if (!box) return;
    box->setDeclarationPart(part);
    box->setAnchorPoint(engine::Point(0.0f, 0.0f));
    box->setPosition(engine::Point(0.0f, kInputBoxY));
    addSubLayer(box);
}

// Puts a node on a new scene with the login background behind it; null shows the background alone.
// If the background cannot be built, the player is told and the running scene stays. As each call
// replaces the scene, a zone list open on the old one goes with it.
void ScenesManager::showBackGroundSceneWithNode(Node* node)
{
    LoginScene* background = LoginSceneLoader::load();
    if (!screenBuilt(background)) return;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(background);
    if (node) {
        // As in the main frame, the content is set before the node is added, so the background
        // already knows it while the node enters.
        background->setContentNode(node);
        background->addChild(node);
    }
    runOrReplaceScene(scene);
}

// Starts a run of battles from already parsed reports. The first that can be built becomes the
// current battle and the others queue in the battle field. With three reports of which the second
// cannot be built, the first is current, the third is queued and the count is 2. The last
// parameter is not used.
bool ScenesManager::showBattleScene(const std::vector<Battle>& reports, engine::Ref* target, engine::CallFuncSelector selector, int)
{
    cleanUICache();
    GameDataManager* hub = GameDataManager::shareManager();
    // The earlier battle and its field go before the first new one is built, so nothing of an old
    // run mixes with this one. This holds even when no report can be used: false then means that
    // the old battle is gone as well.
    hub->releaseBattle();
    hub->releaseBattleField();
    int built = 0;
    for (const Battle& report : reports) {
        GameBattle* battle = GameBattle::createBattleByProto(report);
        // A report that cannot be turned into a battle is passed over and not counted, so it
        // neither stops the run nor leaves a gap in it.
        if (!battle) continue;
        // Tests the number built and not the position in the list. If the first report fails, the
        // second still becomes the current battle.
        if (built == 0) {
            hub->setBattle(battle);
        } else {
            hub->getBattleField()->addGameBattle(battle);
        }
        ++built;
    }
    if (built == 0) return false;
    // The count includes the current battle, so it is one more than the number queued.
    hub->getBattleField()->setBattleCount(built);
    return showBattleScene(target, selector);
}

// Starts a single battle from the bytes of a report. The bytes are decoded before the stored
// battle is touched, so false for an unreadable report leaves the earlier battle as it was; the
// overload for several reports releases first. The last parameter is not used.
bool ScenesManager::showBattleScene(std::string bytes, engine::Ref* target, engine::CallFuncSelector selector, int)
{
    cleanUICache();
    GameBattle* battle = GameBattle::createBattleByProto(std::move(bytes));
    if (!battle) return false;
    GameDataManager* hub = GameDataManager::shareManager();
    // A single report is a fight of its own: battles another fight left queued do not follow it.
    hub->getBattleField()->deleteQueuedBattles();
    hub->setBattle(battle);
    return showBattleScene(target, selector);
}

// Shows the battle that the two other overloads have stored. It must come after setBattle(), as
// the scene is given only the target and selector to call back. False means that no scene could be
// made and the old one keeps running; the stored battle stays.
bool ScenesManager::showBattleScene(engine::Ref* target, engine::CallFuncSelector selector)
{
    BattleScene* scene = BattleScene::create(target, selector);
    if (!scene) return false;
    runOrReplaceScene(scene);
    return true;
}

// Begins the login with the announcement board on the login background. Without the board nothing
// is replaced.
void ScenesManager::showLoginScene()
{
    if (LoginAnnounce* board = LoginAnnounceLoader::load()) showBackGroundSceneWithNode(board);
}

void ScenesManager::showAutoLoginLayer()
{
    AutoLoginLayer* layer = AutoLoginLayerLoader::load();
    if (!layer) return;
    // Placed here because showBackGroundSceneWithNode() sets no position; the same place serves
    // the main login, manual login, register and account forms.
    layer->setPosition(kLoginLayerPlace);
    m_AutoLoginLayer = layer;
    showBackGroundSceneWithNode(layer);
}

void ScenesManager::showCareerSelectScene()
{
    CareerSelectScene* screen = CareerSelectLayerLoader::load();
    if (!screen) return;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(screen);
    Director& director = Director::instance();
    // The fade needs a scene to come from. When this is the first scene of the process there is
    // none, so it starts plainly; that is why runOrReplaceScene(), which has no transition, is not
    // used here.
    if (director.getRunningScene()) {
        director.replaceScene(scene, engine::SceneTransition::tiledFade(1.0f));
    } else {
        director.runWithScene(scene);
    }
}

void ScenesManager::showLoginLotteryLayer()
{
    cleanUICache();
    LoginLotteryScene* lottery = LoginLotterySceneLoader::load();
    if (!lottery) return;
    showBackGroundSceneWithNode(lottery);
}

// The list is a pop-up over the login form instead of a new scene, so what the player has typed in
// the form beneath is not lost by opening it.
void ScenesManager::showZoneListLayer()
{
    ZoneListLayer* zones = ZoneListLayerLoader::load();
    if (!zones) return;
    zones->setPosition(kLoginLayerPlace);
    addSubLayer(zones);
}

namespace {

// Loads a login screen with its loader and shows it at its place on a new login background.
template <class Loader>
void showOnLoginBackground(ScenesManager* navigator, const engine::Point& place)
{
    // Loader classes differ but share a static load(), so one template serves the five login
    // forms; the result is held as a plain node because only its position is set. The null test
    // must come before that, and it tells the player, as there is no way into the game without a
    // login form.
    engine::Node* layer = Loader::load();
    if (!screenBuilt(layer)) return;
    layer->setPosition(place);
    navigator->showBackGroundSceneWithNode(layer);
}

} // namespace

// Each login form comes with its own new background and scene, so going from one form to another
// leaves nothing of the first behind.
void ScenesManager::showLoginMainLayer()
{
    showOnLoginBackground<LoginMainLayerLoader>(this, kLoginLayerPlace);
}

void ScenesManager::showManualLoginLayer()
{
    showOnLoginBackground<ManulLoginLayerLoader>(this, kLoginLayerPlace);
}

void ScenesManager::showRegisterLayer()
{
    showOnLoginBackground<RegisterLayerLoader>(this, kLoginLayerPlace);
}

void ScenesManager::showPasswordChangeLayer()
{
    showOnLoginBackground<PasswordChangeLayerLoader>(this, kPasswordChangePlace);
}

void ScenesManager::showAccountChangeLayer()
{
    showOnLoginBackground<AccountChangeLayerLoader>(this, kLoginLayerPlace);
}

// Hands the download to the host and returns without waiting. The type goes along and comes back
// in downloadEndEvent(), where it tells which pack has been loaded.
void ScenesManager::showDownloadDialog(const char* url, const char* fileName, int type)
{
    // The host side takes a plain function pointer, which cannot carry an object. The callback
    // must therefore be static and finds the navigator again through shareManage().
    showDownloadViewByJNI(url, fileName, type, &ScenesManager::downloadEndEvent);
}

// Runs when the download dialog ends. It records the pack by its type and goes back to the splash,
// so the start sequence runs again with the new record. It has to arrive on the main thread,
// because shareManage() asserts it.
void ScenesManager::downloadEndEvent(const char* path, int type)
{
    // The path may be null, and a null must not reach the %s of the log. Apart from the log the
    // path is not used.
    engine::log("downloadEndEvent: %s type %d", path ? path : "", type);
    DataInfoFile* dataInfo = GameDataManager::shareManager()->getDataInfo();
    if (type == kLevelPackDownloadType) dataInfo->updateResProperty(DataInfoFile::kFullLevelResKey, true);
    if (type == kSoundPackDownloadType) dataInfo->updateResProperty(DataInfoFile::kFullSoundKey, true);
    // Follows for a type that matches neither pack too, so the player is not left on the screen
    // that opened the dialog.
    shareManage()->showLoginSplash();
}

// Shows a screen alone on a new scene, without frame or login background. The null test sits here
// so that callers can pass the result of a loader straight in. The next content screen after this
// finds no main frame and builds a new one.
void ScenesManager::showOnNewScene(Node* node)
{
    // An empty scene would leave the player on a black screen with nothing to press.
    if (!screenBuilt(node)) return;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(node);
    runOrReplaceScene(scene);
}

namespace {

// The road goes on without a channel logo that cannot be built: the splash follows at once.
bool splashWithoutLogo(ScenesManager* navigator, ChannelLogo* logo)
{
    // The answer says whether the logo has been skipped: true means that the splash is already on
    // its way and the caller must show nothing more, since a second scene would replace it.
    if (logo) return false;
    engine::log("ScenesManager: the channel logo cannot be built; the splash follows at once");
    navigator->showLoginSplash();
    return true;
}

} // namespace

// Shows the channel's logo on a scene of its own. The null case is caught before showOnNewScene(),
// which would put up the damage notice for a picture the game can do without. The two other logos
// follow the same path.
void ScenesManager::showVantorLogo()
{
    ChannelLogo* logo = VantorLogo::create();
    if (!splashWithoutLogo(this, logo)) showOnNewScene(logo);
}

void ScenesManager::showRWLogo()
{
    ChannelLogo* logo = RWLogo::create();
    if (!splashWithoutLogo(this, logo)) showOnNewScene(logo);
}

void ScenesManager::showFalmoLogo()
{
    ChannelLogo* logo = FalmoLogo::create();
    if (!splashWithoutLogo(this, logo)) showOnNewScene(logo);
}

// Shows the splash that leads into the login. There are two attempts: the one from the layout
// file, then a bare one made in code that carries on without the animation. If both give null,
// showOnNewScene() tells the player.
void ScenesManager::showLoginSplash()
{
    PreLoginSplash* splash = LoginSplashLoader::load();
    // The version check and the announcements go on without the animation.
    if (!splash) {
        engine::log("ScenesManager: the splash's animation cannot be built; its road goes on without it");
        splash = PreLoginSplash::create();
    }
    showOnNewScene(splash);
}

// Takes up the result of the channel's login: stores the account data in the shared player record
// and then lets a login controller either log in fully or just refresh the session. Each of the
// three texts may be null and is then stored as an empty string.
void ScenesManager::loginEndEvent(const char* account, const char* openId, const char* sessionId)
{
    // Keep the account and the session id out of this line; they are login data and the log is
    // plain text.
    engine::log("loginEndEvent: the channel login ended");
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    player->channelAccount = account ? account : "";
    player->channelOid = openId ? openId : "";
    player->channelSid = sessionId ? sessionId : "";
    // Must come after channelOid has been stored, as it compares the new value. If the player's
    // oid is 77 and the channel reports 77 again outside the charge case, the session is
    // refreshed; if it reports 88, another player has come and a full login follows. With
    // outsideChargeScreen set it is a full login in both cases.
    const bool fullLogin = player->outsideChargeScreen || player->channelOid != player->oid;
    LoginController* controller = addLoginController();
    // Without a running scene there is no controller and no request is sent. The channel data
    // stored above remains.
    if (!controller) return;
    if (fullLogin) {
        controller->loginInTheFuture();
    } else {
        controller->sendRefreshSessionRequestInTheFuture();
    }
}

// Continues after the channel's payment by asking the server for the charge screen. Both arguments
// are ignored, so what the channel says of the outcome is not used here.
void ScenesManager::payEndEvent(const char*, int)
{
    engine::log("payEndEvent: the channel payment ended");
    // Comes before the new request is made; done afterwards, it could throw away what belongs to
    // that request.
    HttpDataBuffer::cleanAllBuffers();
    if (LoginController* controller = addLoginController()) controller->sendChargeSceneRequestInTheFuture();
}

// Makes a login controller and hangs it on the running scene, which then holds it. It therefore
// lasts no longer than that scene does. It is not listed as a pop-up, so closing the pop-ups
// leaves it at work. Null when there is no scene or it cannot be created.
LoginController* ScenesManager::addLoginController()
{
    engine::Scene* scene = Director::instance().getRunningScene();
    if (!scene) return nullptr;
    LoginController* controller = LoginController::create();
    if (controller) scene->addChild(controller);
    return controller;
}

// Opens the web page on a scene pushed over the running one, which stays as it is underneath. The
// target and selector are what the layer calls on the way back, and are set before the push so
// that the way back exists from the first moment.
void ScenesManager::showWebView(engine::Ref* target, engine::CallFuncSelector selector)
{
    WebViewLayer* layer = WebViewLayerLoader::load();
    if (!screenBuilt(layer)) return;
    layer->setBackEvent(target, selector);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    Director::instance().pushScene(scene);
}

#if GAME_DEVELOPER_TOOLS
// The developer screens are scenes themselves and go on stage without being wrapped in a new one.
// A null scene leaves the running one in place.
void ScenesManager::showDemoScene()
{
    if (DemoScene* scene = DemoScene::create()) runOrReplaceScene(scene);
}

void ScenesManager::showBTDemoScene()
{
    if (BTDemoScene* scene = BTDemoScene::create()) runOrReplaceScene(scene);
}

void ScenesManager::showServerList()
{
    if (ServerListScene* scene = ServerListScene::create()) runOrReplaceScene(scene);
}

void ScenesManager::showCustomerServiceScene()
{
    if (CustomerServiceScene* scene = CustomerServiceScene::create()) runOrReplaceScene(scene);
}

// Adds the overlay to the given node and not to the pop-up list, so removeAllSubLayer() does not
// touch it and it goes with its node. Null comes back when there is no node or the overlay cannot
// be built.
Node* ScenesManager::addDebugLayer(Node* node)
{
    if (!node) return nullptr;
    DebugLayer* overlay = DebugLayerLoader::load();
    if (overlay) node->addChild(overlay);
    return overlay;
}

// Ties the overlay to one battle scene. The scene is set before the overlay is added, so it is
// known when the overlay enters, and the z order decides where it lies among the scene's other
// children.
BattleDebugLayer* ScenesManager::addBattleDebugLayer(BattleScene* scene)
{
    if (!scene) return nullptr;
    BattleDebugLayer* overlay = BattleDebugLayerLoader::load();
    if (!overlay) return nullptr;
    overlay->setBattleScene(scene);
    scene->addChild(overlay, BattleDebugLayer::kZOrder);
    return overlay;
}
#endif

// Runs inside the first call of shareManage(). Nothing called from here may itself call
// shareManage(): entering the initialisation of a local static again from the same thread is
// undefined behaviour. The setters pass the addresses of single shared objects, which have to
// outlast the handlers that use them.
ScenesManager::ScenesManager()
    : m_SubLayers(engine::Array::create())
{
    // Holds the list for the navigator beyond this call; the release in the destructor gives this
    // reference back.
    m_SubLayers->retain();
    // The reply handling opens the overlay, message, confirm and toast views through the navigator.
    HttpConnector::setReplyViews(&PopupReplyViews::instance());
    // The data holders that tell the player of a refused reply themselves use the same boxes.
    PlayerNotices::install(&PopupReplyViews::instance());
    // The background stamina and online-gift replies refresh the hub while it is shown.
    SystemMsgParser::setMainScreen(&MainScreenHub::instance());
    // The tip player opens the common tip dialogs and effects.
    HttpHandleEvent::setTipViews(&CommonTipViews::instance());
    // The same object serves both settings; it is passed once for the tip dialogs and once for the
    // shortage tips.
    HttpHandleEvent::setShortageTipViews(&CommonTipViews::instance());
    // The task tips open the completion pop-up and the task screen's award animation.
    HttpHandleEvent::setTaskTipViews(TaskSceneManager::shareManager());
}

// Undoes the part of the wiring that points at TaskSceneManager and gives back the pop-up list.
ScenesManager::~ScenesManager()
{
    // Has to come before the manager is deleted, or HttpHandleEvent would hold a pointer to a
    // destroyed object.
    HttpHandleEvent::setTaskTipViews(nullptr);
    TaskSceneManager::deleteTaskSceneManager();
    m_SubLayers->release();
}

// Removes entries that no longer stand for an open pop-up. Pop-ups can leave the stage without the
// navigator, by detaching themselves or when their scene is replaced, so the list is only right
// after this has run. It changes the list alone and removes nothing from a scene.
void ScenesManager::dropStaleSubLayers()
{
    Director& director = Director::instance();
    engine::Scene* scene = director.getRunningScene();
    if (!scene) return;
    // While a scene is pushed over another, the covered scene's pop-ups stay listed: they are
    // shown, and closed through the list, again once that scene is back.
    const bool covering = director.getSceneCount() > 1;
    // From the end, so that a removal does not shift the entries still to be checked.
    for (std::size_t i = m_SubLayers->count(); i-- > 0;) {
        Node* parent = static_cast<Node*>(m_SubLayers->objectAtIndex(i))->getParent();
        // An entry without a parent goes in any case. One with another parent goes only when a
        // single scene is on the stack: after a replacement it belongs to the old scene. With two
        // scenes on the stack it may belong to the covered one and is kept.
        if (!parent || (parent != scene && !covering)) m_SubLayers->removeObjectAtIndex(i);
    }
}

// Searches in the order of opening and returns the first match on the running scene. Callers make
// sure that a scene is running: without one, an entry that has lost its parent would match, since
// both sides of the comparison would be null.
Node* ScenesManager::findSubLayerByTag(int tag) const
{
    engine::Scene* scene = Director::instance().getRunningScene();
    for (engine::Ref* entry : *m_SubLayers) {
        Node* node = static_cast<Node*>(entry);
        if (node->getTag() == tag && node->getParent() == scene) return node;
    }
    return nullptr;
}

// Gives a close request that came too early a second chance on the next run of the main thread
// queue. This is for pop-ups that close themselves during addSubLayer(), between joining the scene
// and being listed.
void ScenesManager::retryRemoveSubLayer(Node* node)
{
    // Only a node still waiting to be shown is worth the retry: one not added yet, or one that
    // closes while it enters the running scene, before it is listed. A child of anything else was
    // never a listed sub-layer.
    Node* parent = node->getParent();
    if (parent && parent != Director::instance().getRunningScene()) return;
    // The request may be the last to know the node, so it is held until the posted function has
    // run. That function releases it on each path.
    node->retain();
    // The function keeps a bare pointer to the navigator, so the navigator must still exist when
    // the queue runs it.
    engine::MainThreadQueue::instance().post([this, node] {
        // Tested before the call, because removeSubLayer() posts another retry for an unlisted
        // node. A node that is never listed would otherwise be posted again on each run without
        // end; this way it gets one retry and is then forgotten.
        if (m_SubLayers->containsObject(node)) removeSubLayer(node);
        node->release();
    });
}
