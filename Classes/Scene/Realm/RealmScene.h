#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <string>
#include <vector>

class CUITableView;
class RealmAddAttribute;
class RealmDataManager;
class RealmHeroList;
class RealmMessage;

// The realm screen: the player's heroes in a strip and, for the selected one, its realms so far
// and the next, with one realm's needs, stars and gains and the upgrade or cross button. It shows
// the realm list decoded before it opens; after a crossing battle it shows the fight's message.
// The game main scene's content, shown by RealmSceneManager. Main thread only.
class RealmScene : public engine::Layer,
                   public engine::LayoutBound,
                   public CUITableViewDataSource,
                   public CUITableViewDelegate,
                   public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/JingJie";
    static constexpr const char* kLayoutClass = "RealmScene";
    static constexpr int kStarPlaces = 5;

    static RealmScene* create();
    bool init() override;

    // Content. The hero selected when the screen enters the stage.
    void setSelectHero(int index) { m_SelectHero = index; }
    int getSelectHero() const { return m_SelectHero; }
    // Both tables become visible.
    void showViews();
    // One realm's details, from the realm table's row.
    void setMessage(int row);
    // Only the hero's current realm offers its action.
    void showButton();
    // The stars of the selected hero's realm: one per six levels, then a part of one.
    void showStar();
    // Redraws the two hero cells and shows the new hero's current realm.
    void updateRoleMessage(int oldIndex, int newIndex, RealmMessage* realm, CUITableView* table);
    // The message box with the text kept from the fight.
    void showWindowsTips(float dt);
    // Asks for a fresh realm list after an upgrade.
    void sendRealmIndex(float dt);

    CUITableView* getRoleTable() const { return m_RoleTable; }
    CUITableView* getRealmTable() const { return m_RealmTable; }
    RealmAddAttribute* getAddAttribute() const { return m_AddAttribute; }
    int getShownRow() const { return m_ShownRow; }
    // The star sprites shown now, the full ones first.
    const std::vector<engine::Sprite*>& getStars() const { return m_Stars; }

    // Tables: the hero strip, and the realm list of the selected hero.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    // A realm row past the configurations sends the player to the hub on the next frame.
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Handlers: upgrade, cross (asks for the crossing hero), and back to the more menu (this is
    // freed at the end of the frame).
    void onTransitButton2Pressed(engine::Ref* sender, unsigned int controlEvent);
    void onTransitButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onReturnMenuItemPressed(engine::Ref* sender);

    // Replies of the realm service by the kind asked for: a fresh list after an upgrade shows the
    // selected hero's current realm; a good crossing-hero reply opens the helper screen in this
    // one's place.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    RealmScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    RealmMessage* realm() const;
    RealmHeroList* selectedHero() const;
    void createTables(RealmMessage* realm);
    CUITableViewCell* heroCell(CUITableView* table, unsigned int idx);
    CUITableViewCell* realmCell(CUITableView* table, unsigned int idx);
    void showCondition(engine::Label* label, bool met);
    // The star place of the index, null before the screen has entered the stage.
    engine::Sprite* starPlace(int index) const;
    // The realm table's content offset for a hero this far on: the later rows in view.
    void scrollRealmTable(const RealmHeroList* hero);
    void hideActions();
    // The hub replaces this screen on the next frame, out of the table's own walk.
    void goBackToHub();
    void showHub(float dt);

    RealmDataManager* m_Data = nullptr;
    // Children of the screen, made on entering.
    CUITableView* m_RoleTable = nullptr;
    CUITableView* m_RealmTable = nullptr;
    RealmAddAttribute* m_AddAttribute = nullptr;
    std::vector<engine::Sprite*> m_StarPlaces;
    // Children of the star places' parent.
    std::vector<engine::Sprite*> m_Stars;
    int m_SelectHero = 0;
    int m_ShownLevel = 0;
    int m_ShownRow = 0;
    std::string m_TipsMessage;
    int m_PendingKind = 0;

    engine::Retained<engine::ControlButton> m_TransitButton;
    engine::Retained<engine::ControlButton> m_TransitButton2;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
    engine::Retained<engine::ColorLayer> m_AddAttrBG;
    std::array<engine::Retained<engine::Label>, 2> m_RealmPoint;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Process;
    std::array<engine::Retained<engine::Label>, 2> m_Condition;
    std::array<engine::Retained<engine::Sprite>, 5> m_Star;
    engine::Retained<engine::Sprite> m_ReturnBG;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<engine::NineSliceSprite> m_roleBG;
};

// Reads the realm screen with a fresh loader registered under its class name.
class RealmLayerLoader : public engine::CustomNodeLoader<RealmScene, engine::LayerLoader> {
public:
    static RealmLayerLoader* loader();
    // The screen; null when the file does not read as one.
    static RealmScene* load();
};
