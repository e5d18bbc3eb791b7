#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Touch;
} // namespace engine

class CUIEditBox;

// Role creation: three career figures on a turning carousel (dragged, then snapping to the one
// nearest the front), male or female, a nickname typed or taken from the server's suggestions,
// and Start. An accepted role leads, a frame later, to the main screen's partner request and the
// main screen. An unverified account is sent to the invite code dialog 1.1 s after entering.
// Shown by the navigator on a scene of its own; read from its layout file (kLayoutPath), whose
// properties place the nickname box. Main thread only.
class CareerSelectScene : public engine::Layer,
                          public engine::LayoutBound,
                          public engine::LayoutMemberAssigner,
                          public engine::LayoutNodeLoadedListener,
                          public HttpDelegate {
public:
    // The file it is read from, and the class name that file records.
    static constexpr const char* kLayoutPath = "Scene/CareerSelectScene.ccbi";
    static constexpr const char* kLayoutClass = "CareerSelectScene";
    static constexpr int kCareerCount = 3;
    // The carousel's front, nearest the viewer.
    static constexpr float kFrontAngle = 270.0f;

    // What the reply slot waits for.
    enum Pending : int {
        kPendingPartners = 0,
        kPendingCreation = 1,
    };

    static CareerSelectScene* create();
    bool init() override;

    // Buttons, each with the touch sound first.
    void onStartPressed(engine::Ref* sender);
    void onMaleItemPressed(engine::Ref* sender);
    void onFemaleItemPressed(engine::Ref* sender);
    void onRandItemPressed(engine::Ref* sender);

    // The carousel: figures of one gender in a random order on the three slots, laid out on the
    // ellipse by the carousel angle; a drag turns it, a release snaps to the nearest figure.
    void initRoleSelectView();
    void loadMaleRoles();
    void loadFemaleRoles();
    void reRangRole();
    void updateRoleZOrder();
    void angleTouchMove(int x);
    void angleMove(float distance, bool direction);
    void angleTouchUp(int x);
    void initAutoBacktoFront();
    void scrollRoleAngle();

    // Texts of the career nearest the front; the look-ups are empty outside the three careers.
    void setInfo();
    std::string getNameOfCurrentRole();
    std::string getDescriptionOfCurrentRole();

    // Timed steps: the invite check 1.1 s after entering; the partner request the frame after
    // an accepted role.
    void checkVerification(float dt);
    void kipStep(float dt);
    // A message box with the text over the running scene.
    void showTips(const char* text);
    // A career slot 0, 1 or 2 drawn from the random source seeded with the current time.
    static int getRandIndex();

    // Touch: every touch is claimed and none swallowed; a move turns the carousel only inside
    // the band between 2/5 and 3/4 of the layer's height.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    // The automatic turn, one step a frame.
    void update(float dt) override;

    // Replies, each taken only from the service asked: an accepted role leads on, a refused one
    // tells the server's reason; the partners, once decoded, open the main screen. A failure
    // shows its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    void onEnter() override;
    void onExit() override;

    // Layout binding: the nickname box's properties; "InputWidth" is taken and unused.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // State, for the screen's readers.
    float getCarouselAngle() const { return m_carouselAngle; }
    float getRoleAngle(int slot) const { return m_roleAngles.at(static_cast<std::size_t>(slot)); }
    engine::Sprite* getRole(int slot) const { return m_roles.at(static_cast<std::size_t>(slot)); }
    int getSelectedCareer() const { return m_selectedCareer; }
    int getGender() const { return m_gender; }
    float getBaseScale() const { return m_baseScale; }
    bool isAutoTurning() const { return m_autoTurning; }
    CUIEditBox* getNickBox() const { return m_nickBox; }
    Pending getPending() const { return m_pending; }

protected:
    CareerSelectScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The figures of one gender's image ids, each with its career, in a random slot order.
    void loadRoles(bool male);
    // The gender and its item's selected look; selectGender also brings that gender's figures.
    void selectGenderItems(int gender);
    void selectGender(int gender);
    static float wrapped(float angle);

    engine::Retained<engine::Menu> m_MainMenu;
    engine::Retained<engine::MenuItemImage> m_Male;
    engine::Retained<engine::MenuItemImage> m_Female;
    engine::Retained<engine::MenuItemImage> m_NickSprite;
    engine::Retained<engine::MenuItemImage> m_Rand;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_HeadName;
    engine::Retained<engine::Label> m_Description;

    // The nickname box's placeholder, position and size from the file.
    std::string m_nickHint;
    engine::Point m_nickPosition;
    engine::Size m_nickSize;

    // Children of the screen, made once the layout is read.
    std::array<engine::Sprite*, kCareerCount> m_roles{};
    std::array<float, kCareerCount> m_roleAngles{};
    CUIEditBox* m_nickBox = nullptr;

    float m_carouselAngle = 0.0f;
    float m_dragStartAngle = 0.0f;
    float m_targetAngle = 0.0f;
    int m_dragStartX = 0;
    bool m_dragging = false;
    bool m_autoTurning = false;
    // True: the automatic turn lowers the carousel angle.
    bool m_turnDown = false;
    float m_baseScale = 0.0f;
    int m_selectedCareer = 0;
    int m_gender = 1;
    std::size_t m_nickIndex = 0;
    Pending m_pending = kPendingPartners;
};

// Reads role creation with a fresh loader registered under its class name.
class CareerSelectLayerLoader : public engine::CustomNodeLoader<CareerSelectScene, engine::LayerLoader> {
public:
    static CareerSelectLayerLoader* loader();
    // The screen; null when the file does not read as one.
    static CareerSelectScene* load();
};
