#pragma once

#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <string>

class HeroPartnerDataManager;
class HeroTrain;

// The training screen: one partner's force, trick and spell with their maximums, three train
// buttons whose train type follows the VIP level the server reports, and the rolled changes that
// Save keeps or Cancel drops; the strip of partner heads switches partner while no roll waits.
// Opened by the partner screen's logic with the training reply it received; its return item asks
// the partner list again and opens the partner screen on the same partner. Main thread only.
class HeroPartnerTrain : public engine::Layer,
                         public engine::LayoutBound,
                         public CUITableViewDataSource,
                         public CUITableViewDelegate,
                         public HttpDelegate,
                         public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/HuoBan_02.ccbi";
    static constexpr const char* kLayoutClass = "HeroPartnerTrain";
    static constexpr const char* kLoadingText = "Loading......";
    static constexpr int kTrainButtons = 3;
    // The last pressed action while its reply is awaited.
    enum PressedAction : int { kSave = 0, kCancel = 1, kTrain1 = 2, kTrain2 = 3, kTrain3 = 4, kNone = 5 };

    static HeroPartnerTrain* create();
    bool init() override;

    // The partner shown, set before the screen enters the stage.
    void setSelectHero(int index) { m_SelectHero = index; }
    int getSelectHero() const { return m_SelectHero; }
    // Asks the training state of partner `index`.
    void setHeroMessage(int index);
    HeroTrain* getTrainRecord() const { return m_TrainRecord; }
    bool isRollPending() const { return m_RollPending; }
    CUITableView* getHeadTable() const { return m_HeadTable; }

    // Handlers: each plays its sound; a button pressed again before its reply sends nothing.
    void onTrainPress1(engine::Ref* sender, unsigned int controlEvent);
    void onTrainPress2(engine::Ref* sender, unsigned int controlEvent);
    void onTrainPress3(engine::Ref* sender, unsigned int controlEvent);
    void onSavePress(engine::Ref* sender, unsigned int controlEvent);
    void onCancelPress(engine::Ref* sender, unsigned int controlEvent);
    void OnReturnMenu(engine::Ref* sender);

    // Replies by the request sent; after the return item, the partner list, whose acceptance
    // replaces this screen. An error shows its text in a message box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Head strip.
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Guide type 3: touch off until the check runs on the next frame.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);

    // Stage. Entering on a roll the server still holds shows it; leaving releases the partner
    // list unless the return item was pressed.
    void onEnter() override;
    void onExit() override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroPartnerTrain() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The values and maximums, with the changes' labels emptied.
    void showMessageIndex(HeroTrain* record);
    // The rolled changes in their colours, and the offered button.
    void showMessageTrain(HeroTrain* record);
    static void setLabelColor(engine::Label* label, int change);
    // Roll mode shows Save and Cancel in place of the train buttons; train mode the reverse.
    void selectTwoPress();
    void selectThreePress();
    void showTrainButtons(bool shown);
    void pressTrain(PressedAction action, int button);
    void pressKeepOrDrop(PressedAction action);
    void readPartnerList(const ResponseHeader& header, const std::string& content);
    void readTrainReply(const std::string& content);
    // The hub on the next frame, for data a step cannot do without (never from inside a table call).
    void leaveForMainScene();
    void showGameMainScene(float dt);
    bool hasSelectedPartner() const;
    std::string selectedHeroId() const;

    // The three trainings' widgets, bound as m_TrainImage1 to m_TrainImage3 and so on.
    std::array<engine::Retained<engine::Sprite>, kTrainButtons> m_TrainImage;
    std::array<engine::Retained<engine::Sprite>, kTrainButtons> m_TrainLabel;
    engine::Retained<engine::Sprite> m_ReturnBG;
    engine::Retained<engine::Label> m_ForceTrainValue;
    engine::Retained<engine::Label> m_TrickTrainValue;
    engine::Retained<engine::Label> m_SpellTrainValue;
    engine::Retained<engine::Label> m_ForceTrainAdd;
    engine::Retained<engine::Label> m_TrickTrainAdd;
    engine::Retained<engine::Label> m_SpellTrainAdd;
    std::array<engine::Retained<engine::Label>, kTrainButtons> m_TrainTitle;
    std::array<engine::Retained<engine::Label>, kTrainButtons> m_TrainContent;
    engine::Retained<engine::Menu> m_OnReturnMenu;
    std::array<engine::Retained<engine::ControlButton>, kTrainButtons> m_OnTrainPress;
    engine::Retained<engine::ControlButton> m_OnSavePress;
    engine::Retained<engine::ControlButton> m_OnCancelPress;
    engine::Retained<engine::NineSliceSprite> m_ShowHeadTar;
    HeroPartnerDataManager* m_PartnerData = nullptr;
    CUITableView* m_HeadTable = nullptr;
    engine::Retained<HeroTrain> m_TrainRecord;
    // A HeroTrainEnum_HeroTrainRequestType: TrainIndex 1 until another request is sent.
    int m_RequestType = 1;
    // A HeroTrainEnum_TrainType.
    int m_TrainType = 0;
    int m_SelectHero = 0;
    PressedAction m_PressedAction = kNone;
    bool m_GuideOnSave = true;
    bool m_RollPending = false;
    bool m_Returning = false;
};

// Reads the training screen with a fresh loader registered under its class name.
class HeroPartnerTrainLoader : public engine::CustomNodeLoader<HeroPartnerTrain, engine::LayerLoader> {
public:
    static HeroPartnerTrainLoader* loader();
    // The screen; null when the file does not read as one.
    static HeroPartnerTrain* load();
};
