#pragma once

#include "Scene/Common/FightResultScreen.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Array.h"
#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <string>

class CopyDataManager;
class CopyFightResult;
class CopyResultHeroMessagePart;

// The pop-up that ends every dungeon battle: the verdict and stars, the coupons and spirit
// counting up, a row per hero (six at most) and up to five goods, with sure, fight again and
// replay. Shown by CopySceneManager over the battle scene; reads the holder's one fight result.
// Main thread only.
class CopyResult : public FightResultScreen, public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhanDouJieSu_PVE";
    static constexpr const char* kLayoutClass = "CopyResult";

    // What the screen asked for last.
    enum PendingAction : int { kFightAgain = 0, kSure = 1, kReplay = 2, kDramaAfter = 3 };

    static CopyResult* create();

    // Content
    void setMessage(CopyFightResult* result, const std::array<engine::Point, kHeroRows>& positions, engine::Array* rows);
    CopyResultHeroMessagePart* createHeroMessagePart(const engine::Point& position, int index);
    void setGoodsForIndex(CopyFightResult* result, int slot, engine::Array* pictures, engine::Array* frames,
                          engine::Array* counts);

    // Handlers: each plays the touch sound. Replay replaces the scene (and this pop-up).
    void onSureButton(engine::Ref* sender, unsigned int controlEvent) override;
    void onBattleAgainButton(engine::Ref* sender, unsigned int controlEvent) override;
    void onSeeAgainButton(engine::Ref* sender, unsigned int controlEvent) override;

    // Replies: the command is checked before the loading overlay goes.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;

    void checkPlayerGuideInTheFuture() override;

    // Stage: the held tips play on entering, or the main hub shows when no fight result is held.
    void onEnter() override;

    // The panel's and the coupons' and spirit's widgets.
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CopyResult();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showCounting(int amount, engine::Sprite* icon, engine::Label* place);
    void playBattles();
    void onSureReply(const std::string& content);
    void checkPlayerGuide(float dt);
    bool checkPlayerGuideStep(int step);
    void showMainHubInstead(float dt);
    // Leaving lets the fight result go unless a replay or the dialogue after the fight follows.
    void leaveResult() override;

    engine::Retained<engine::Sprite> m_CouponPic;
    engine::Retained<engine::Label> m_CouponAdd;
    engine::Retained<engine::Sprite> m_GodGasPic;
    engine::Retained<engine::Label> m_GodGasAdd;

    CopyFightResult* m_FightResult = nullptr;
    // Leaving before any press lets the fight result go, as sure does.
    PendingAction m_PendingAction = kSure;
    CopyDataManager* m_CopyData = nullptr;
};

class CopyResultNodeLoader : public engine::CustomNodeLoader<CopyResult, engine::LayerLoader> {
public:
    static CopyResultNodeLoader* loader();
    // The result; null when the file does not read as one.
    static CopyResult* load();
};
