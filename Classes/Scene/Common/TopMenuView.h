#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Point.h"
#include "engine/scene/Layer.h"

#include <cstddef>
#include <string>

class ActivityMenu;
class CUITableView;
class HeaderData;

namespace engine {
class MenuItemImage;
}

// The activity chosen last and the icon strip's horizontal offset, shared by every bar and the
// hub: a bar draws the icon of `topMenuType` chosen, applies the offset on entering and stores it
// on leaving; the hub sets both when it opens the activities.
extern int topMenuType;
extern float topMenuContentOffsetX;

// The strip of activity icons at the top of every activity screen, one 100 x 100 cell per entry
// of the latest reply header's activity menu, with a return button to the hub. A touched icon
// opens its activity: the meal, the money tree, the recharge and the consume activity, the
// level-rush gifts, the worship, the first recharge, the seven-day gifts and the treasure bowl
// after their index replies, the team-dungeon and world-boss cards at once. It holds the money
// tree's guide step. Its host places it at (0, 580) and it ends with its host. Main thread only.
class TopMenuView : public engine::Layer,
                    public CUITableViewDelegate,
                    public CUITableViewDataSource,
                    public HttpDelegate,
                    public PlayerGuideDelegate {
public:
    static constexpr int kIconTag = 1;
    static constexpr int kBadgeTag = 2;
    static constexpr int kCountTag = 3;
    static constexpr int kMealType = 0;
    static constexpr int kMoneyTreeType = 1;
    static constexpr int kTeamDungeonType = 2;
    static constexpr int kRechargeType = 3;
    static constexpr int kWorldBossType = 4;
    static constexpr int kLevelRushType = 5;
    static constexpr int kWorshipType = 6;
    static constexpr int kFirstChargeType = 7;
    static constexpr int kSevenDayType = 8;
    static constexpr int kTreasureBowlType = 9;
    static constexpr int kConsumeType = 10;
    static constexpr int kLastType = 10;

    static TopMenuView* create();
    bool init() override;
    // A new bar at the top of the host, where every activity screen has it: anchor (0, 1) at
    // (0, 580).
    static TopMenuView* addTo(engine::Node* host);

    // The icon of one entry, its normal and chosen pictures as its two states; null for a type
    // outside 0 to 10.
    engine::MenuItemImage* createMenuItem(const ActivityMenu& entry);
    // What a host does after each of its replies: the table reloaded at the shared offset.
    void reloadAtSharedOffset();
    CUITableView* getIconTable() const { return m_IconTable; }
    int getChosenType() const { return m_ChosenType; }

    // Table. The count is the header's entries at the last load (every reply refills them); a
    // cell past today's entries is left empty.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    // An icon not yet chosen becomes the chosen activity and opens it; the team-dungeon and
    // world-boss icons replace the host (and this bar) at once. Activities whose screens are not
    // in the game only play the sound.
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    // While the money tree's guide runs, the strip snaps back to the guide's place.
    void scrollViewDidScroll(CUIScrollView* view) override;

    // The chosen activity's index reply opens its screen (which replaces the host and this bar),
    // or toasts the reason; a reply of another command is ignored. An error toasts its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide: the bar's touch off until the check on the next frame, which shows the money tree's
    // icon to the player at guide type 2, step 2.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);

    // Back to the hub through the main item of the game main scene.
    void onReturnPressed(engine::Ref* sender);

    // Stage: entering applies the shared offset, leaving stores it and gives back the reply slot.
    void onEnter() override;
    void onExit() override;

protected:
    TopMenuView() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void onMealReply(const ResponseHeader& header, std::string content);
    // The money tree opens on an accepted index; any other reply shows nothing.
    void onMoneyCharmReply(const ResponseHeader& header, std::string content);
    // The first recharge and the treasure bowl: accepted, the activity opens; refused or
    // unreadable, the reason (if any) is toasted over the running scene.
    void onFirstChargeReply(const ResponseHeader& header, std::string content);
    void onTreasureBowlReply(const ResponseHeader& header, std::string content);
    // The level-rush, worship and seven-day indexes: accepted, the activity opens; refused or
    // unreadable, the reason (if any) is toasted over the running scene.
    void onGeneralActivityReply(const ResponseHeader& header, std::string content);
    // The recharge index: accepted, the recharge activity opens; else its reason is toasted over
    // the running scene.
    void onRechargeReply(const ResponseHeader& header, std::string content);
    // The consume index: accepted, the consume activity opens; else its reason is logged and
    // toasted over the running scene.
    void onConsumeReply(const ResponseHeader& header, std::string content);
    void showSharedOffset();
    void reloadIcons();
    static void addBadge(engine::Node* icon, int count);

    // The hub's, not owned.
    HeaderData* m_HeaderData = nullptr;
    // A child of the bar.
    CUITableView* m_IconTable = nullptr;
    std::size_t m_LoadedCount = 0;
    int m_ChosenType = 0;
    engine::Point m_GuideLockOffset;
};
