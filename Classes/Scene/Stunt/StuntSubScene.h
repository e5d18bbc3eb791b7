#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <string>

class StuntData;
class StuntInfo;
class StuntUnit;

// The skill detail screen: one school's skill as ten secondary-skill nodes around its picture,
// the player's spirit and the cost of the next step; the action button activates the next
// secondary skill or comprehends the skill, the map button opens the school screen. It shows the
// school at the skill data's current index and keeps its own reference to that record, so a
// reply that replaces the skill list leaves it valid. The game main scene's content, shown by
// the navigator. Main thread only.
class StuntSubScene : public engine::Layer,
                      public engine::LayoutBound,
                      public engine::LayoutMemberAssigner,
                      public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/JueZhao_01";
    static constexpr const char* kLayoutClass = "StuntSubScene";
    static constexpr const char* kComprehendedEffect = "Animation/JueZhaoTeXiao_01";
    static constexpr const char* kActiveEffect = "Animation/JueZhaoTeXiao_02";
    static constexpr const char* kNextEffect = "Animation/JueZhaoTeXiao_03";
    static constexpr const char* kGridIcon = "Texture/NEW/icon_GeZi.png";
    static constexpr int kSecondaryCount = 10;

    // The request a reply answers.
    enum PendingRequest : int {
        kNoRequest = 0,
        kActivation = 1,
        kComprehension = 2,
        kSchoolMap = 3,
        kNextSchool = 4,
    };

    static StuntSubScene* create();
    bool init() override;

    // Drawing the shown school. updateStuntUnit takes the record at the current index (none:
    // nothing changes) and draws it from bare.
    void updateStuntUnit();
    void dimissPowers();
    // Marks the next node; the label shows the secondary skill's line, or hides without one.
    void readyLightOnSprite(engine::Node* node, engine::Label* label, StuntInfo* secondary);
    // Marks an active node with its background and line.
    void lightStuntSprite(engine::Node* background, engine::Node* node, engine::Label* label, StuntInfo* secondary);
    // One more secondary skill active, after a successful activation.
    void lightNextStuntSprite();
    // The spirit, the cost of the next step and the action button's title.
    void updateInfo();
    // The comprehended skill's effects: on the picture's place, the grid icon and the picture.
    void addComprehentedAction();
    // Asks for the skill index, whose reply shows the next school.
    void stepToNextPage(float dt);

    // Handlers. Return goes back to the hub (this screen is replaced when the hub's reply comes).
    // While a request is out, or the move to the next school waits, the action and map buttons
    // send nothing.
    void onReturnMenuItemPressed(engine::Ref* sender);
    void onActivityItemPressed(engine::Ref* sender, unsigned int controlEvent);
    void onStuntMapPressed(engine::Ref* sender, unsigned int controlEvent);

    // Skill service replies by the pending request; another command is ignored. The map's reply
    // replaces this screen. A failure toasts the server's reason and changes nothing.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Touch: every touch is claimed at priority 0, without swallowing, and does nothing.
    bool touchBegan(engine::Touch* touch) override;

    // Stage: entering draws the school; leaving gives back the reply slot and the next-school
    // timer.
    void onEnter() override;
    void onExit() override;

    // Layout binding: the titles and the tip from the file's own texts.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;

    // Reading, for the tests.
    StuntUnit* getShownUnit() const { return m_ShownUnit; }
    int getPendingRequest() const { return m_PendingRequest; }
    engine::Sprite* getSkillPicture() const { return m_SkillPicture; }
    engine::Sprite* getGridIcon() const { return m_GridIcon; }

protected:
    StuntSubScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // An effect file read into a node at the centre of the sprite it decorates.
    static void addEffect(engine::Node* sprite, const char* effectPath, float scale, int zOrder);
    // The comprehended skill's effects go: the picture place's children, the icon and the picture.
    void removeComprehentedAction();
    void lightNode(int index);
    void markNextNode(int index);
    void setActivityTitle(const std::string& title);
    // Sends one skill request, remembering what it was and that a reply is awaited.
    void sendStuntRequest(PendingRequest pending, int requestType);
    // The index request on the next frame; the buttons stay quiet until its reply.
    void scheduleNextPage();
    void onSkillReply(const std::string& content);

    StuntData* m_Data = nullptr;
    engine::Retained<StuntUnit> m_ShownUnit;
    PendingRequest m_PendingRequest = kNoRequest;
    bool m_AwaitingReply = false;
    engine::Retained<engine::Sprite> m_SkillPicture;
    engine::Retained<engine::Sprite> m_GridIcon;

    std::string m_ComprehentTitle;
    std::string m_ComprehentedTitle;
    std::string m_ActivityTitle;
    std::string m_HaveComprehentTips;

    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
    engine::Retained<engine::ControlButton> m_Activity;
    engine::Retained<engine::ControlButton> m_StuntMap;
    engine::Retained<engine::Label> m_Spirit;
    engine::Retained<engine::Label> m_Tips;
    engine::Retained<engine::Sprite> m_MainStunt;
    std::array<engine::Retained<engine::Sprite>, kSecondaryCount> m_Stunt;
    std::array<engine::Retained<engine::Sprite>, kSecondaryCount> m_PowerBG;
    std::array<engine::Retained<engine::Label>, kSecondaryCount> m_StuntPower;
};

class StuntSubSceneLoader : public engine::CustomNodeLoader<StuntSubScene, engine::LayerLoader> {
public:
    static StuntSubSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static StuntSubScene* load();
};
