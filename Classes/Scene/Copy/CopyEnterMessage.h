#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "Net/HttpDelegate.h"

#include "engine/base/Array.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <string>

class CopyDataManager;
class CopyMapNormal;

// The checkpoint enter dialog: what a checkpoint asks and gives, with enter, raids (a normal map)
// or reset (an elite map) and close. It sends its own fights and resets and hands a fight to the
// battle playback. Built by CopySceneBLL over the map; main thread only.
class CopyEnterMessage : public SubLayer,
                         public engine::LayoutBound,
                         public engine::LayoutNodeLoadedListener,
                         public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/FuBen_03";
    static constexpr const char* kLayoutClass = "CopyEnterMessage";
    static constexpr int kGoodsSlots = 4;

    // What the request in flight is for.
    enum PendingAction : int {
        kNormalFight = 0,
        kRaidState = 1,
        kClosed = 2,
        kEliteFight = 3,
        kReset = 4,
        kResetPrice = 5,
    };

    static CopyEnterMessage* create();

    // Content: fills the dialog from checkpoint `index` of the map list; an index outside it
    // leaves the dialog empty.
    void setCopyMessageAt(int index);
    void setGoodsForIndex(int index, int slot, engine::Array* pictures, engine::Array* frames, engine::Array* counts);
    void hideGoods(engine::Array* pictures, engine::Array* frames, engine::Array* counts);
    PendingAction getPendingAction() const { return m_PendingAction; }

    // Handlers: each plays its sound. A fight reply replaces the scene (this dialog goes with it);
    // close removes the dialog.
    void onEnterPressed(engine::Ref* sender, unsigned int controlEvent);
    void onRaidsPressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender);
    // The confirm box of the reset, whose confirm calls sendResetEliteCountReuqest.
    void confirmResetPage(std::string question);
    void sendResetEliteCountReuqest();

    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the raids button only from level 12 on a normal map; leaving for a fight hands the
    // map list to the holder's release rule, closing keeps it.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    CopyEnterMessage();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    bool isEliteMap() const;
    void send(PendingAction action, int type, const std::string& first, const std::string& second);
    // The raids button, kept in place and size, reads the reset text and fires on touch-down.
    void turnRaidsIntoReset();
    void playFight();
    // The raid's progress when it runs or has results, else its setup, for this checkpoint.
    void showRaidScreen();

    std::array<engine::Retained<engine::Sprite>, 4> m_GetGoods;
    std::array<engine::Retained<engine::Sprite>, 4> m_GetGoodsBG;
    std::array<engine::Retained<engine::Label>, 4> m_GetGoodsCount;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_CombPower;
    engine::Retained<engine::Label> m_Power;
    engine::Retained<engine::Label> m_PracticeAdd;
    engine::Retained<engine::Label> m_CouponAdd;
    engine::Retained<engine::Label> m_ExpAdd;
    engine::Retained<engine::ControlButton> m_OnEnterPressed;
    engine::Retained<engine::ControlButton> m_OnRaidsPressed;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::Array> m_GoodsPictures;
    engine::Retained<engine::Array> m_GoodsFrames;
    engine::Retained<engine::Array> m_GoodsCounts;
    CopyMapNormal* m_CurrentRecord = nullptr;
    std::string m_CurrentCheckPointId;
    std::string m_CurrentNodeId;
    // Leaving before any press keeps the map list, as closing does.
    PendingAction m_PendingAction = kClosed;
    CopyDataManager* m_CopyData = nullptr;
};

class CopyEnterMessageLoader : public engine::CustomNodeLoader<CopyEnterMessage, engine::LayerLoader> {
public:
    static CopyEnterMessageLoader* loader();
    // The dialog; null when the file does not read as one.
    static CopyEnterMessage* load();
};
