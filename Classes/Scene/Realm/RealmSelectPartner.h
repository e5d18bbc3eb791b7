#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <map>
#include <string>

class CUITableView;
class RealmDataManager;
class RealmPartnerItem;
class RealmSelectHero;

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// The helper choice before a crossing: the hero about to cross with its current and next realm,
// and the candidates the server offers; a touched candidate is told to the server, touched again
// it is cleared, and sure starts the crossing battle. The game main scene's content, built by
// the realm screen; main thread only.
class RealmSelectPartner : public engine::Layer,
                           public engine::LayoutBound,
                           public CUITableViewDataSource,
                           public CUITableViewDelegate,
                           public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/JingJie_02";
    static constexpr const char* kLayoutClass = "RealmSelectPartner";
    static constexpr float kRowWidth = 460.0f;
    static constexpr float kRowHeight = 110.0f;

    static RealmSelectPartner* create();
    bool init() override;

    // The record of the hero about to cross; the screen keeps it while it is on the stage.
    void setRealmCross(RealmSelectHero* crossing);
    RealmSelectHero* getRealmCross() const { return m_Crossing; }
    // The realm screen's selected hero, handed back when the screen returns.
    void setSelectHero(int index) { m_SelectHero = index; }
    // Asks for the candidates (once, the frame after entering).
    void sendHeroListRequest(float dt);
    void updateCrossHero(RealmSelectHero* crossing);

    CUITableView* getTable() const { return m_Table; }
    // The row item shown for a candidate, or null.
    RealmPartnerItem* getItemAt(int row) const;
    bool isHelperChosen() const { return m_HelperChosen; }

    // Handlers: back to the realm screen after a fresh realm list, and the crossing.
    void onReturnMenu(engine::Ref* sender);
    void onSureButton(engine::Ref* sender, unsigned int controlEvent);

    // Candidates, bottom-up, 460 x 110 each; a touch chooses or clears a helper.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Replies of the realm service by the kind asked for; a crossing reply starts the battle and
    // the return's reply the realm screen, each in this screen's place.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    RealmSelectPartner() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void createTable();
    void setItemAt(int row, RealmPartnerItem* item);

    RealmDataManager* m_Data = nullptr;
    engine::Retained<RealmSelectHero> m_Crossing;
    int m_SelectHero = 0;
    // A child of the screen, made on the first candidate list.
    CUITableView* m_Table = nullptr;
    // The item of each row, retained while on the stage.
    std::map<int, engine::Retained<RealmPartnerItem>> m_Items;
    int m_TouchedRow = -1;
    int m_PreviousRow = -1;
    bool m_HelperChosen = false;
    int m_PendingKind = 0;

    engine::Retained<engine::Sprite> m_UserHeadImage;
    engine::Retained<engine::Label> m_UserName;
    engine::Retained<engine::Label> m_UserLevel;
    engine::Retained<engine::Label> m_UserNowRealm;
    engine::Retained<engine::Label> m_UserNextRealm;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
};

// Reads the helper screen with a fresh loader registered under its class name.
class RealmSelectPartnerLoader : public engine::CustomNodeLoader<RealmSelectPartner, engine::LayerLoader> {
public:
    static RealmSelectPartnerLoader* loader();
    // The screen; null when the file does not read as one.
    static RealmSelectPartner* load();
};
