#include "support/GameStateReset.h"

#include "AppShell/MusicUtil.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"
#include "Data/GoodsData.h"
#include "Data/MessageData.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/Demo/DeveloperSettings.h"
#include "Scene/HeroPartner/HeroPartnerSceneManager.h"
#include "Scene/Realm/RealmSceneManager.h"
#include "Scene/Task/TaskSceneManager.h"

#include "support/EngineStateReset.h"

namespace testsupport {

void GameStateReset::OnTestStart(const ::testing::TestInfo&)
{
    // The screens go first (leaving, they may still read the hub), then the host's application, so
    // the next start launches anew, the navigators that can be forgotten or renewed, and what the
    // last frame left to release, which may hold a holder; then the hub.
    EngineStateReset::closeScreensAndHost();
    CliqueSceneManager::deleteHeroInfoSceneManager();
    RealmSceneManager::deleteHeroInfoSceneManager();
    HeroPartnerSceneManager::deleteHeroPartnerSceneManager();
    TaskSceneManager::resetForTests();
    EngineStateReset::releaseLastFrame();
    GameDataManager::resetForTests();
    MusicUtil::resetForTests();
    // The marks screens leave for the next screen, at their starting values.
    eCleanStoresEmpty = true;
    friendIndex = 0;
    eIsFromFriend = false;
    eMessageUserID.clear();
    eMessageName.clear();
    topMenuType = 0;
    topMenuContentOffsetX = 0.0f;
#if GAME_DEVELOPER_TOOLS
    DeveloperSettings::current() = DeveloperSettings();
#endif
}

} // namespace testsupport
