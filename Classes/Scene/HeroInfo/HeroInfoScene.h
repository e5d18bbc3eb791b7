#pragma once

#include "Data/HeroPartnerDataManager.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class HeroInfoSceneBLL;
struct HeroInfoSceneButtonObj;
struct HeroInfoSceneScale9SpriteObj;

namespace engine {
class ControlButton;
class Menu;
class Sprite;
} // namespace engine

// The viewer of another player's heroes, read only: the strip of hero heads over the open page
// (detail or god heads), four tabs and the return to the hub. It shows the partner list a
// friend, guild, chat or ranking screen decoded for that player, and asks the server only for
// the player's god heads. Shown as the game main scene's content by its manager. Main thread only.
class HeroInfoScene : public engine::Layer,
                      public engine::LayoutBound,
                      public CUITableViewDataSource,
                      public CUITableViewDelegate,
                      public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ChaKanJueSeXinXi_01.ccbi";
    static constexpr const char* kLayoutClass = "HeroInfoScene";
    static constexpr int kDetailPage = 0;
    static constexpr int kGodHeadPage = 1;

    static HeroInfoScene* create();
    bool init() override;

    // Selection: hero `index` becomes the selected one and both heads are redrawn; nothing at or
    // past the end of the list.
    void updateHeroHead(int index);
    // A selected head left of the strip's window becomes the first one visible.
    void moveContentSize();
    CUITableView* getHeadTable() const { return m_HeadTable; }
    int getCurrentPage() const { return m_CurrentPage; }
    HeroInfo_Request_Type getRequestType() const { return m_RequestType; }

    // Tabs, silent. The god-head tab asks for the viewed player's god heads, once, and the page
    // follows the reply; skill and pet open nothing.
    void onMessageButton(engine::Ref* sender, unsigned int controlEvent);
    void onGodHeadButton(engine::Ref* sender, unsigned int controlEvent);
    void onSkillButton(engine::Ref* sender, unsigned int controlEvent);
    void onPetButton(engine::Ref* sender, unsigned int controlEvent);
    // Home through the hub, whose reply replaces this viewer.
    void onReturnMenu(engine::Ref* sender);

    // Replies go to the logic half; a transport error shows its text as a toast.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Head strip: one head per hero; touching another head selects it.
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Stage. Entering builds the strip once and opens the detail page; leaving releases the
    // partner list (unless the god heads were asked last), forgets this viewer and resets the
    // selection to the first hero.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroInfoScene() = default;
    ~HeroInfoScene() override;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void highlight(engine::ControlButton* tab);

    engine::Retained<HeroInfoSceneScale9SpriteObj> m_HeadTarObj;
    engine::Retained<HeroInfoSceneButtonObj> m_ButtonObj;
    engine::Retained<engine::Sprite> m_ReturnBG;
    engine::Retained<engine::Menu> m_TReturnMenu;
    CUITableView* m_HeadTable = nullptr;
    HeroPartnerDataManager* m_PartnerData = nullptr;
    engine::Retained<HeroInfoSceneBLL> m_Logic;
    HeroInfo_Request_Type m_RequestType = HeroInfo_Request_None;
    int m_CurrentPage = kDetailPage;
};

// Reads the viewer with a fresh loader registered under its class name.
class HeroInfoSceneLoader : public engine::CustomNodeLoader<HeroInfoScene, engine::LayerLoader> {
public:
    static HeroInfoSceneLoader* loader();
    // The viewer; null when the file does not read as one.
    static HeroInfoScene* load();
};
