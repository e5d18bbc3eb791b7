#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ArenaData;
class MainRoleDetails;

namespace engine {
class Array;
} // namespace engine

// The arena: the player's own arena record, the opponents on a scrolling column of stones, the
// challenge cool time and the countdown to the rank award. A tap on an opponent challenges him;
// the buttons buy a challenge or clear the cool time (through the confirm box), take the rank
// award, open the arena ranking and go back to the entry card. Reads ArenaData, which its opener
// filled with an index. The game main scene's content layer at (0, 0); main thread only.
class ArenaLayer : public engine::Layer,
                   public engine::LayoutBound,
                   public engine::LayoutMemberAssigner,
                   public engine::LayoutNodeLoadedListener,
                   public engine::ScrollViewDelegate,
                   public HttpDelegate,
                   public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/JingJiChang_01";
    static constexpr const char* kLayoutClass = "ArenaLayer";
    // The fixed text of a challenge with none left.
    static constexpr const char* kNoChallengeLeft = "挑战次数不够, 请购买!";

    static ArenaLayer* create();
    bool init() override;

    // The confirm box's operations for its codes 11 and 10. Buying a challenge sends at once;
    // clearing the cool time sends on the next frame. Neither sends while a guarded request is out.
    void sendBuyFightCountRequest();
    void sendBuyCollTimeRequest();
    // The player's own details in a dialog, tagged 50, as this screen's child (no control opens it).
    void showMainRoleDetails();
    // For the child dialogs that send on this screen's behalf, whose replies it handles.
    void setPendingRequestType(int type) { pendingRequestType = type; }
    void setRequestInFlight(bool inFlight) { requestInFlight = inFlight; }

    // Handlers
    // Back to the entry card (this screen goes).
    void onReturnMenuItemPressed(engine::Ref* sender);
    // The confirm box, code 11, with the fee between its two texts.
    void onBuyFightCountPressed(engine::Ref* sender);
    // Asks the fee of clearing the cool time; its reply buys at once when it is free.
    void onRefreshItemPressed(engine::Ref* sender);
    // The ranking's page 1, after the ranking held is emptied; its reply opens the list (this goes).
    void onArmoryButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onRecieveAwardsPressed(engine::Ref* sender, unsigned int controlEvent);

    // Replies, by the request type out; each is handled only for the arena's command. A won-through
    // challenge plays its battles (the scene goes), a refused one toasts. A transport failure
    // restarts the cool time from the arena data.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide type 7: the bubble of step 4, the hole over the last opponent at step 5, the end at 7.
    void checkPlayerGuideInTheFuture() override;

    // Touch at priority 1 without swallowing: a tap (a move of at most 5 points either way)
    // challenges the first opponent whose figure holds it; a touch beginning left of x 200 does
    // not scroll the column.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // Stage: entering shows the record, starts the countdowns and places the opponents once;
    // leaving stops every schedule, lets the arena data release its lists and gives back the
    // reply slot.
    void onEnter() override;
    void onExit() override;

    // Layout binding: the file's ten texts; once read, the stone column is built.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Reading, for the tests.
    int getPendingRequestType() const { return pendingRequestType; }
    bool isRequestInFlight() const { return requestInFlight; }
    std::int64_t getCoolTimeLeft() const { return coolTimeLeft; }
    std::int64_t getAwardTimeLeft() const { return awardTimeLeft; }
    engine::ScrollView* getStoneScrollView() const { return stoneScrollView; }
    engine::Layer* getStoneContainer() const { return stoneContainer; }
    // The stones in the order they were made.
    engine::Array* getStoneList() const { return stoneList; }
    const std::vector<engine::Rect>& getOpponentRects() const { return opponentRects; }

protected:
    ArenaLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // What the finger did since it came down.
    enum TouchState : int { kMovedUp = 0, kMovedDown = 1, kTap = 2 };

    void buildStoneColumn();
    void placeOpponents();
    // Stone B of a pair carries opponent `index`; the figure's size about the card's place is
    // his hit area.
    void standOpponentOn(engine::Sprite* stone, int index);
    void challengeOpponentAt(const engine::Point& containerPoint);
    void showMainRole();
    void showRemainingChallenges();
    void startCoolTimeCountdown();
    void startAwardCountdown();
    void coolTimeStep(float dt);
    void awardStep(float dt);
    void buyCoolTimeNextFrame(float dt);
    void refreshIndexNextFrame(float dt);
    void checkPlayerGuide(float dt);
    void askToBuyCoolTime();
    // The confirm box with the question, asking this screen to confirm the code's operation.
    void showConfirmBox(const std::string& question, int code, void (ArenaLayer::*operation)());
    // The guarded sends: the flag lasts until the reply or the error.
    void sendGuarded(int requestType);
    void send(int requestType);
    void handleReply(const std::string& content);

    int pendingRequestType = 0;
    std::int64_t coolTimeLeft = 0;
    std::int64_t awardTimeLeft = 0;
    engine::Retained<engine::Layer> stoneContainer;
    engine::Retained<MainRoleDetails> roleDetails;
    engine::Retained<engine::ScrollView> stoneScrollView;

    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
    engine::Retained<engine::MenuItemImage> m_RefreshItem;
    engine::Retained<engine::MenuItemImage> m_BuyFightCount;
    engine::Retained<engine::NineSliceSprite> m_contentBG;
    engine::Retained<engine::ControlButton> m_ArmoryButton;
    engine::Retained<engine::ControlButton> m_RecieveAwards;
    engine::Retained<engine::Label> m_mainRoleName;
    engine::Retained<engine::Label> m_mainRoleLevel;
    engine::Retained<engine::Label> m_Reputation;
    engine::Retained<engine::Label> m_Rank;
    engine::Retained<engine::Label> m_Nick;
    engine::Retained<engine::Label> m_CoolTime;
    engine::Retained<engine::Label> m_Times;
    engine::Retained<engine::Label> m_RecieveTips;
    engine::Retained<engine::Label> m_TimeRemain;
    engine::Retained<engine::Sprite> m_mainRole;
    engine::Retained<engine::Sprite> m_ReturnSprite;
    // "m_StoneLeft1", "m_StoneLeft2": bound and kept, not used.
    std::array<engine::Retained<engine::Sprite>, 2> m_StoneLeft;
    // "m_StoneRight1" to "m_StoneRight4": the stone patterns, hidden.
    std::array<engine::Retained<engine::Sprite>, 4> m_StoneRight;

    ArenaData* arenaData = nullptr;
    engine::Retained<engine::Array> stoneList;
    // The bound patterns that are there, borrowed from m_StoneRight.
    std::vector<engine::Sprite*> stoneTemplates;
    std::vector<engine::Rect> opponentRects;
    engine::Point touchBeginPoint;
    engine::Point touchCurrentPoint;
    std::string m_DayText;
    std::string m_RefreshSuccessText;
    std::string m_NoRankText;
    std::string m_OutRankText;
    std::string m_NickText;
    std::string m_ReputationText;
    std::string m_RankText;
    std::string m_WinCoutText;
    std::string m_CoolTimeText;
    std::string m_RemainCountText;
    TouchState touchState = kTap;
    int stoneZOrder = 0;
    float columnHeight = 0.0f;
    bool requestInFlight = false;
    // The battle action table this screen loaded for a challenge, released on return.
    bool actionTableLoaded = false;
};

class ArenaLayerLoader : public engine::CustomNodeLoader<ArenaLayer, engine::LayerLoader> {
public:
    static ArenaLayerLoader* loader();
    // The arena; null when the file does not read as one.
    static ArenaLayer* load();
};
