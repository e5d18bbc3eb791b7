#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/base/Size.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <vector>

class CUITableView;
class HeroSoulDataList;
class HeroSoulDataManager;
class HeroSoulPartnerIndex;
class UserInfo;

// The soul shop: the player's star and god souls and reputation, a horizontal list of the heroes
// souls recruit (paged by the server), the selected hero's details and the buttons to recruit it,
// call it back into the army or go to the soul draw. The game main scene's content, opened by
// ScenesManager::showHeroSoulScene once the first page is decoded. Main thread only.
class HeroSoulScene : public engine::Layer,
                      public engine::LayoutBound,
                      public CUITableViewDataSource,
                      public CUITableViewDelegate,
                      public HttpDelegate,
                      public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/JiuGuan_03.ccbi";
    static constexpr const char* kLayoutClass = "HeroSoulScene";

    // What the awaited reply answers.
    enum PendingAction { kGetSoul = 0, kNone = 1, kGetHero = 2, kCallBackHero = 3, kNextPage = 4 };

    static HeroSoulScene* create();
    bool init() override;

    CUITableView* getHeroList() const { return m_HeroList; }
    int getSelectedIndex() const { return m_SelectedIndex; }
    int getPendingAction() const { return m_PendingAction; }
    const engine::Size& getRowSize() const { return m_RowSize; }

    // The selected hero and the player's values.
    void initMessage();
    void cleanStar();
    void changButtonState(const HeroSoulPartnerIndex* hero);

    // Hero list: one row per hero of the shop, the selected one highlighted; pulling past the
    // end asks for the next page.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Buttons
    void onGetHeroButton(engine::Ref* sender, unsigned int controlEvent);
    void onCallBackHeroButton(engine::Ref* sender, unsigned int controlEvent);
    void onGetSoulButton(engine::Ref* sender, unsigned int controlEvent);
    // Back to the tavern: replaces this screen.
    void onReturnMenu(engine::Ref* sender);

    // Replies of the hero and soul-draw services; another command is ignored. The draw index's
    // reply replaces this screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide type 6, steps 3 to 7.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);

    // Stage: entering builds the list once and selects the last hero; leaving releases the
    // shop's record (kept once when a successor decoded a newer one) and the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroSoulScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The shop's record, or null.
    HeroSoulDataList* shop() const;
    // Hero `index` of the shop, or null.
    HeroSoulPartnerIndex* heroAt(int index) const;
    bool makeHeroList();
    void selectLastHero();
    void onHeroReply(const std::string& content);
    void onRecruited(HeroSoulDataList* list, HeroSoulPartnerIndex* hero);
    void onNextPage(const std::string& content);
    // Redraws the visible rows where the list stands.
    void refreshRowsInPlace();
    void showToast(const char* text);
    void showToastOfKey(const char* key);
    // Missing data met while the list may be iterating: the hub once, on the next frame.
    void leaveForMainScene();
    void showGameMainScene(float dt);

    engine::Retained<engine::Label> m_StarSoulCount;
    engine::Retained<engine::Label> m_GodSoulCount;
    engine::Retained<engine::Label> m_ShowHeroName;
    engine::Retained<engine::Label> m_ShowHeroCareer;
    engine::Retained<engine::Label> m_ShowHeroForce;
    engine::Retained<engine::Label> m_ShowHeroTrick;
    engine::Retained<engine::Label> m_ShowHeroSpell;
    engine::Retained<engine::Label> m_ShowHeroSkill;
    engine::Retained<engine::Label> m_Progress;
    engine::Retained<engine::Sprite> m_ShowHeroIamge;
    std::array<engine::Retained<engine::Sprite>, 5> m_Star;
    engine::Retained<engine::NineSliceSprite> m_HeroMessageBG;
    engine::Retained<engine::NineSliceSprite> m_PopularityLevelTar;
    engine::Retained<engine::NineSliceSprite> m_PopularityLevelCao;
    engine::Retained<engine::ControlButton> m_OnGetHeroButton;
    engine::Retained<engine::ControlButton> m_OnCallBackHeroButton;
    engine::Retained<engine::ControlButton> m_OnGetSoulButton;
    // The five stars, made on entering and emptied on leaving.
    std::vector<engine::Sprite*> m_StarList;
    // A child of the screen, made the first time it enters the stage.
    CUITableView* m_HeroList = nullptr;
    HeroSoulDataManager* m_Data = nullptr;
    UserInfo* m_Player = nullptr;
    engine::Size m_RowSize;
    int m_SelectedIndex = 0;
    int m_PendingAction = kNone;
    bool m_ListBusy = false;
    bool m_ActionBusy = false;
};

class HeroSoulSceneLoader : public engine::CustomNodeLoader<HeroSoulScene, engine::LayerLoader> {
public:
    static HeroSoulSceneLoader* loader();
    // The soul shop; null when the file does not read as one.
    static HeroSoulScene* load();
};
