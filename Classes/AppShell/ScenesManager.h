#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

#include "Scene/Chat/ChatReturn.h"
#include "Scene/Friend/FlowerReturn.h"
#include "Scene/Rank/RankReturn.h"

#include <string>
#include <vector>

class Battle;

namespace engine {
class Array;
class Node;
class NodeLoader;
class Scene;
} // namespace engine

class AutoLoginLayer;
class BattleDebugLayer;
class BattleScene;
class ResponseHeader;
class ChargeLayer;
class FriendScene;
class CliqueDeclarationPart;
class CliqueHomeScene;
class LoginController;
class GameMainScene;
class SynthesisScene;

// A layout file the game reads with a class of its own: the class name the file records, the
// file, and a fresh loader of the class.
struct RegisteredLayout {
    const char* className;
    const char* layoutPath;
    engine::NodeLoader* (*makeLoader)();
};

// The process-wide navigator: runs and replaces whole scenes, swaps the content layer of the
// game main scene, keeps the list of pop-up layers shown over the running scene (the loading
// overlay is the one tagged 999) and purges the image caches. Created on first use and never
// released. Main thread only.
class ScenesManager : public engine::Ref {
public:
    static constexpr int kLoadingTag = 999;
    static constexpr float kMaterialSubLayerY = 82.0f;
    static constexpr float kInputBoxY = 298.0f;

    static ScenesManager* shareManage();
    // Every class of the game that a layout file is read into, with its file: a new screen joins
    // the list here, and the test over every layout class reads it from here.
    static const std::vector<RegisteredLayout>& registeredLayouts();

    // Sub-layers, in order of addition (the last is the top). The list retains its nodes; an
    // entry that is no longer a child of the running scene (the scene was replaced, or the pop-up
    // was removed by hand) is dropped before every use, so nothing stale is counted or removed;
    // the pop-ups of a scene covered by a pushed one stay listed. Nothing is added while no scene
    // runs.
    void addSubLayer(engine::Node* node);
    // Removes a listed node from the running scene, with cleanup. A pop-up may call this on itself
    // from its own handler: it lives on until the end of the frame. A node not listed yet (it
    // closes before or while it enters the scene) is tried again next frame.
    void removeSubLayer(engine::Node* node);
    // The top and all removals act on the running scene's pop-ups; a pop-up leaves the list only
    // when it leaves its scene. True when a node was removed from the running scene.
    bool removeSubLayerAtTop();
    // The oldest listed node with the tag on the running scene.
    void removeSubLayerByTag(int tag);
    void removeAllSubLayer();
    engine::Node* getSubLayerByTag(int tag);
    int getSubLayerCount();

    // Loading overlay: a new one each call, tagged 999 and listed; the optional call-back runs
    // 0.6 s after the overlay is shown. A dismissal removes the oldest listed overlay.
    void showLoading(const char* text);
    void showLoading(const char* text, engine::Ref* target, engine::CallFuncSelector selector);
    void dimissLoading();

    // Image caches: drops every texture, animation and sprite frame that no live node holds.
    void cleanUICache();

    // Whole scenes: replaces the running scene at once (no transition), or runs the first one.
    void runOrReplaceScene(engine::Scene* scene);

    // The game main scene: the running scene's first child when it is one, else null.
    GameMainScene* getGameMainScene();
    // Closes every pop-up, then swaps the content layer.
    void replaceMainSceneLayer(engine::Node* node);
    // Makes the node the content layer of the running game main scene (its position as the caller
    // set it; section code 30 for the hub, 31 for another layer after the hub, else kept), or
    // builds a new game main scene around it. A null node is ignored.
    void replaceMainSceneLayerNotSetPosition(engine::Node* node);
    // A new game main scene with the node as content, with the main tune; run or replaced.
    void showWithGameBackground(engine::Node* node);
    // The hub: the caches purged and the pop-ups closed, a new centre layer becomes the content.
    void showGameMainScene();
    // Hub screens in the centre layer's place, with the pop-ups closed; nothing when the file does
    // not load. The player's detail panel; the more menu and the formation screen, with the image
    // caches purged first.
    void showMainDetails();
    void showMainMoreLayer();
    void showEmBattleScene();
    // The settings screen in the more menu's place, with the pop-ups closed; nothing when its file
    // does not load.
    void showSetScene();
    // The skill screens, with the pop-ups closed: the school screen; the detail screen on school
    // `index`, made the skill data's current one (nothing at all for an index not below the
    // number of schools).
    void showStuntScene();
    void showStuntSubScene(int index);
    // Soul collection, each with the image caches purged and the pop-ups closed, as the content;
    // nothing when the file does not load. The tavern frame on its soul panel; the soul shop, once
    // its first page is decoded; the soul draw, once its index is decoded.
    void showHeroSoulSelectScene();
    // The tavern frame on its mystery-shop tab, over the offers its opener has decoded.
    void showMysterMallScene();
    void showHeroSoulScene();
    void showHeroSoulGetSoulScene();
    // The partner screen with partner `index` selected (or the partner whose id is `heroId`: then
    // nothing opens when none has it), after the image caches are purged; the partner list must
    // be decoded already. It replaces the content and is registered with its scene manager.
    void showPartnerScene(int index);
    void showPartnerScene(const std::string& heroId);
    // Another player's heroes in the hero-info viewer, after the image caches are purged; the
    // opening screen has decoded that player's partner list already.
    void showPartnerSceneByOther();
    // A partner attribute page or training screen the partner screen's logic built, as the
    // content; null is ignored.
    void showPartnerMessageScene(engine::Node* node);
    void showPartnerTrainScene(engine::Node* node);
    // The enhance container its opener built, as the content after the image caches are purged;
    // null only purges.
    void showEquipmentEnhanceLayer(engine::Node* node);
    // The material-source pop-up over the running scene, 82 points up; it shows what the asking
    // screen wrote and decoded into MaterialData.
    void showMaterialSubLayer();
    // Equipment screens, after the image caches are purged; nothing more when a file does not
    // load. The list and the inheritance screen replace the content, from what the holder holds;
    // the pick list its opener built does the same (null is ignored); the sale screen is a
    // pop-up at (0, 82).
    void showEquipmentMainLayer();
    void showEquipmentInheriteScene();
    void showEquipmentInheriteSelectLayer(engine::Node* node);
    void showEquipmentSaleLayer();
    // The bag expansion dialog over the running scene, showing the options the bag data holds;
    // closing it closes only it. Nothing when its file does not load.
    void showExandLayer();
    // The bag at (0, 0) as the content, with the pop-ups closed, over the page its opener decoded;
    // the image caches are purged first unless the bag is reopened from the temporary store.
    void showNewStoreScene();
    // The temporary store as the content, with the pop-ups closed; it shows the page its opener
    // decoded into the goods data. Nothing when the file does not load.
    void showTempStore();
    // The mall on a new scene, run or replacing the running one, over the categories and page 1
    // its opener decoded: on its first category with the image caches purged, or on the third
    // (the coupon page) without. Nothing when its file does not load.
    void showGameMallScene();
    void showGameMallSceneToCoupion();
    // The synthesis screen as the content, after every pop-up is closed and the caches are
    // purged, at the origin; it shows the recipe page its opener decoded. ToCard opens it on its
    // card tab, which asks for its lists at once. Nothing when its file does not load.
    void showSynthesis();
    void showSynthesisToCard();
    // The recharge list on a new scene, run or replacing the running one, over the offers the
    // mall data holds; the list shown, or null when its file does not load. The VIP screen the
    // same way; it asks for its own list.
    ChargeLayer* showChargeScene();
    // What every charge-list request's reply does: when it answers the charge service and its
    // offers decode, the recharge list opens on them (replacing the running scene, so the caller
    // may be freed at the end of the frame). True when it opened.
    bool showChargeSceneForReply(const ResponseHeader& header, std::string content);
    void showVIPScene();
    // The arena screens as the content, each nothing when its file does not load: the entry card;
    // the arena at (0, 0), over the index its opener decoded; the ranking list, over the page 1
    // its opener decoded.
    void showArenaMainScene();
    void showArenaScene();
    void showArenaSubScene();
    // Gifts. The goods of the gift just taken and the online gift the server would not give yet,
    // each as a pop-up over the running scene, from what the activity-gift data holds; the gift
    // list as the content, with the image caches purged and the pop-ups closed, over the list its
    // opener decoded. Nothing when a file does not load.
    void showActivityGiftSubLayer();
    void showOnlineGiftSubLayer();
    void showGiftScene();
    // Activities, each as the content with the pop-ups closed; nothing when a file does not load.
    // The meal over the states its opener decoded; the team dungeons' entry card; the world
    // boss's entry card, with the image caches purged first.
    void showActivityScene();
    void showCopyMainScene();
    void showBossIndexScene();
    // The world boss, each as the content with the pop-ups closed, over what its opener decoded;
    // nothing when a file does not load. The boss screen with the image caches purged first; the
    // damage award; the fight result, the finish of every boss playback (a new game main scene
    // with the main tune is built around it while the battle scene runs).
    void showBossScene();
    void showBossHarmAwardScene();
    void showBossFightResultScene();
    // The level-rush gifts and the worship screen, each as the content with the image caches
    // purged and the pop-ups closed, over the index its opener decoded; the level-rush contents
    // dialog and the worship gift dialog as pop-ups over the running scene. Nothing when a file
    // does not load.
    void showRushLevelGiftScene();
    void showWorshipScene();
    void showRushLevelGiftDetailSubLayer();
    void showWorshipSubLayer();
    // The treasure bowl as the content with the image caches purged and the pop-ups closed, over
    // the bowls its opener decoded; the money tree as the content with the pop-ups closed, over
    // the tree its opener decoded; the money-tree box in place of the top pop-up (which goes even
    // when the box's file does not load). Nothing when a file does not load.
    void showTreasureBowlScene();
    void showMoneyCharmScene();
    void showMoneyCharmTips();
    // The duel screens, each nothing when its file does not load: the entry screen and the
    // opponent list (over the list its opener decoded) as the content, the caches purged first;
    // the result at (0, 0) as a pop-up over the running scene, the finish of every duel playback.
    void showMatchMagicalMainScene();
    void showMatchMagicalScene();
    void showMatchResultScene();
    // The end of an arena fight's playback: the fight's result, at (0, 0), as the only pop-up over
    // the battle scene that still runs. Nothing when its file does not load.
    void showArenaResultScene();
    // The drug screen the partner screen's logic built and fed its first list.
    void showPartnerDrugScene(engine::Node* node);
    // The hero inheritance screen as the content, after every pop-up is closed; it reads the
    // inheritance data already decoded. Nothing more when its file does not load.
    void showHeroInheritanceScene();
    // The guild map as the content, with the pop-ups closed, over the guild index its opener
    // decoded. Nothing more when its file does not load.
    void showCliqueIndexScene();
    // The guild home as the content, with the pop-ups closed, over the BUILDING_INDEX reply its
    // opener decoded. Nothing more when its file does not load.
    void showCliqueHomeScene();
    // Pop-ups over the guild home: the text box changing its announcement, at (0, 298); the
    // contribution dialog. Nothing when a file does not load.
    void showCliqueAnnouChange(CliqueHomeScene* home);
    void showCliqueContributionSubLayer();
    // The climb tower, over the floors its opener decoded: the map as the content, with the
    // pop-ups closed; the fight result, the finish of every tower battle, alone over the running
    // scene at (0, 0); the attempts box and the recharge tip over the running scene. Nothing when
    // a file does not load.
    void showClimbTowerScene();
    void showTowerFightResultScene();
    void showTowerBuyTimes();
    void showTowerTimesTips();
    // The guild's member-management tabs, each the content with the pop-ups closed, over what its
    // opener decoded: the members and the applicants over their first page, the appointments over
    // the position list, the pick list over the first member page; the declaration over the guild
    // record. Nothing more when a file does not load.
    void showCliqueMemberScene();
    void showCliqueMemberApprovalScene();
    void showCliqueAppointScene();
    void showCliqueAppointSelectScene();
    void showCliqueDeclarationScene();
    // The text box changing the declaration of the panel, at (0, 298), as a pop-up.
    void showCliqueDeclarationChange(CliqueDeclarationPart* part);
    // A new scene on the login background with the node as its content; run or replaced.
    void showBackGroundSceneWithNode(engine::Node* node);

    // Friends and flowers, each the content of the game main scene with the pop-ups closed, over
    // what its opener decoded into FriendData or the flower holders; nothing when a file does not
    // load. The hub with the image caches purged, on its friends tab; the hub without the purge,
    // turned to its blacklist tab; the recommendations; the friend and blacklist cards at
    // friendIndex.
    void showFriendScene();
    void showFriendSceneWithBlackListClicked();
    void showFriendRecommend();
    void showFriendDetail();
    void showBlackListDetail();
    // The add-friend box where its file places it, and the signature box for the hub at (0, 298)
    // from its lower-left corner, as pop-ups.
    void showFriendAdd();
    void showSignatureChange(FriendScene* hub);
    // The flower-giving screen and the flower ranking, each told where its return goes.
    void showFlowerGive(FlowerReturn::RETURN_TO returnTo);
    void showTopFlower(FlowerReturn::RETURN_TO returnTo);
    // Rankings, each the content with the pop-ups closed: the ranking screen over the ranking
    // data, and the screens of a looked-up player (FriendData's first record) who is not or is a
    // friend, told where their return goes (the first also the entry's index in that list).
    void showRankScene();
    void showRankUserInfo(RankReturn::RETURN_TO returnTo, int index);
    void showRankFriendScene(RankReturn::RETURN_TO returnTo);

    // Chat, each nothing when its file does not load. The chat screen as the content in its own
    // place, with the pop-ups closed and the image caches purged, over the channel its opener
    // decoded into the chat data; what every opener's chat request reply does: when it answers the
    // chat service and binds, the chat screen opens (replacing the caller's screen, which may be
    // freed at the end of the frame), and true. The action box on the first player of the friend
    // list as the only pop-up, told where it was opened from; the horn dialog as a pop-up, which
    // the chat screen's horns open. The chat screen, when it is the content, asks for its channel
    // again (after a horn purchase, whose new counts come with the channel's reply).
    void showChatScene();
    bool showChatSceneForReply(const ResponseHeader& header, std::string content);
    void showChatSelectLayer(ChatReturn::RETURN_TO returnTo);
    void showChatBuyHornLayer();
    void askChatChannelAgain();

    // Mail and announcements, each nothing when its file does not load. The message centre as
    // the content, with the pop-ups closed and the caches purged, over the page its opener decoded
    // into MessageData; the private conversation as a pop-up, over the conversation its opener
    // decoded; the fight result of a battle message's replay at (0, 0) as a pop-up over the
    // running scene (the replay's finish). The announcement board on a new scene pushed over the
    // running one, over the list its opener decoded.
    void showMessageScene();
    void showMsgPrivateDetail();
    void showMessageBattleResultScene();
    void showAnnouncementScene();

    // Battles. The list form starts a fight afresh: it drops the held battle and the battle field,
    // builds one battle per report in order (skipping those that do not decode; the first is
    // played first, the others are queued) and plays them; false, with nothing shown, when none
    // was built. The bytes form plays one report, with the fight-wide values it decodes and no
    // battle of an earlier fight queued after it. The last form plays what the hub holds. The
    // finish call-back runs on the target once the fight has been played; the int is not used.
    bool showBattleScene(const std::vector<Battle>& reports, engine::Ref* target, engine::CallFuncSelector selector, int unused);
    bool showBattleScene(std::string bytes, engine::Ref* target, engine::CallFuncSelector selector, int unused);
    bool showBattleScene(engine::Ref* target, engine::CallFuncSelector selector);

    // Login screens. The announcement board on a new login background, where its file places it.
    void showLoginScene();
    // The enter-game layer at (240, 0) on a new login background, remembered while on stage.
    void showAutoLoginLayer();
    // The zone list at (240, 0) over the running scene.
    void showZoneListLayer();
    // Role creation on a scene of its own; a replaced scene goes with a 1 s tiled fade.
    void showCareerSelectScene();
    // The game's own account screens, each on a new login background at (240, 0), the password
    // change at (240, 60); nothing when the file does not load.
    void showLoginMainLayer();
    void showManualLoginLayer();
    void showRegisterLayer();
    void showPasswordChangeLayer();
    void showAccountChangeLayer();
    // The login lottery on a new login background where its file places it; the image caches
    // are emptied first.
    void showLoginLotteryLayer();

    // Start-up screens, each on a new scene that is run or replaces the running one at once: a
    // channel's logo (the Vantor one comes first after launch) and the maker-logo splash, which
    // runs the version check and the login road from the start. Nothing when one cannot be made.
    void showVantorLogo();
    void showRWLogo();
    void showFalmoLogo();
    void showLoginSplash();

    // The host's channel login ended: the values are stored; over a running scene a controller
    // logs in to the game server, or refreshes the session when the recharge screen is open for
    // the account last logged in. Nothing is logged of the values.
    void loginEndEvent(const char* account, const char* openId, const char* sessionId);
    // A channel payment ended: no reply cached before it is served again, and over a running
    // scene the charge list is asked again 1.0 s later.
    void payEndEvent(const char* userId, int amount);

    // Host downloads: the host shows its download view; its end comes back to downloadEndEvent.
    void showDownloadDialog(const char* url, const char* fileName, int type);
    // A finished download: the level pack (type 3) and the sound pack (type 4) set their
    // resource flags; whatever the type, the maker-logo splash starts the road again.
    static void downloadEndEvent(const char* path, int type);

    // The web page screen on a scene of its own, pushed over the running one; its back button pops
    // it and runs the call-back (both or neither given). Nothing when the screen cannot be read.
    void showWebView(engine::Ref* target, engine::CallFuncSelector selector);

#if GAME_DEVELOPER_TOOLS
    // Developer tools, which no screen opens. The demo (also the end of its own debug battle), the
    // battle-effect demo and the agent login run or replace the running scene; the server picker
    // runs as the first scene. The texture overlay is added over the node, the battle overlay over
    // the battle scene at z-order 90; each is returned, or null when its file does not read or no
    // node is given.
    void showDemoScene();
    void showBTDemoScene();
    void showServerList();
    void showCustomerServiceScene();
    engine::Node* addDebugLayer(engine::Node* node);
    BattleDebugLayer* addBattleDebugLayer(BattleScene* scene);
#endif

    // Auto-login layer: forgotten when that layer leaves the stage.
    void setAutoLoginLayerNULL() { m_AutoLoginLayer = nullptr; }
    AutoLoginLayer* getAutoLoginLayer() const { return m_AutoLoginLayer; }

private:
    ScenesManager();
    ~ScenesManager() override;
    // Drops the entries that are not children of the running scene.
    void dropStaleSubLayers();
    // The bag shown as the content, if any, leaves the goods lists to the screen replacing it.
    void keepShownBagLists();
    engine::Node* findSubLayerByTag(int tag) const;
    void retryRemoveSubLayer(engine::Node* node);
    // A new scene holding the node, run or replacing the running one; for a null node the running
    // scene stays and the player is told that the package is damaged.
    void showOnNewScene(engine::Node* node);
    // The synthesis screen read after the pop-ups are closed and the caches purged, at the origin.
    SynthesisScene* loadSynthesisScene();
    // A new controller on the running scene; null when no scene runs.
    LoginController* addLoginController();

    engine::Array* m_SubLayers = nullptr;
    AutoLoginLayer* m_AutoLoginLayer = nullptr;
};
