/*
 * Switches the content of the game's main scene between the realm screens and starts the crossing
 * battle. Both content switches go through ScenesManager and empty the UI cache before the next
 * screen is put in place. The one instance is made on first use and serves as the target of the
 * battle's end call-back, which leads back to the realm screen.
 */
#include "Scene/Realm/RealmSceneManager.h"

#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/RealmMessage.h"
#include "Scene/Realm/RealmScene.h"

#include "engine/base/MainThread.h"

namespace {

RealmSceneManager* instance = nullptr;

} // namespace

RealmSceneManager* RealmSceneManager::shareManager()
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (!instance) {
        instance = engine::createAutoreleased<RealmSceneManager>();
        // The autorelease pool drops its reference later, so this one keeps the instance alive
        // between calls.
        instance->retain();
    }
    return instance;
}

void RealmSceneManager::deleteHeroInfoSceneManager()
{
    // A battle still to end keeps its own reference to the call-back's target.
    if (instance) instance->release();
    instance = nullptr;
}

void RealmSceneManager::showRealmScene()
{
    showRealmSceneBySelectHero(0);
}

void RealmSceneManager::showRealmSceneBySelectHero(int index)
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->cleanUICache();
    RealmScene* screen = RealmLayerLoader::load();
    if (!screen) return;
    screen->setSelectHero(index);
    navigator->replaceMainSceneLayer(screen);
}

void RealmSceneManager::showRealmSelectPartScene(engine::Node* node)
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->cleanUICache();
    if (node) navigator->replaceMainSceneLayer(node);
}

void RealmSceneManager::showRealmBattleScene(RealmFightResult* fight, int heroIndex)
{
    if (!fight) return;
    // The end call-back reopens the screen with hero 0, so the index given here is kept in the
    // fight record.
    fight->heroIndex = heroIndex;
    fight->shown = true;
    if (!ScenesManager::shareManage()->showBattleScene(fight->battles, this,
                                                       engine::callFuncSelector(&RealmSceneManager::showRealmScene), 0)) {
        // Without a fight to watch the player still hears how the crossing went.
        showRealmScene();
        return;
    }
    MusicUtil::shareManager()->setBattle();
}
