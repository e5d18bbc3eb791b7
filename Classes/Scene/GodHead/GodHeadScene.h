#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class GodHead;
class GodHeadData;
class GodHeadFairyLand;
class GodHeadTempPackage;
class UserInfo;

// The god-head hunting screen: the five hunting places, the temporary package of twelve slots,
// the player's silver, ingots and fragments, and the hunting, selling, taking, backpack, exchange
// and return buttons. Every action is one god-head request whose reply redraws the places and the
// package through its two companions. The game main scene's content, shown by
// GodHeadSceneManager; runs the steps of guide type 13. Main thread only.
class GodHeadScene : public engine::Layer,
                     public engine::LayoutBound,
                     public engine::LayoutMemberAssigner,
                     public engine::LayoutNodeLoadedListener,
                     public HttpDelegate,
                     public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/GodHead_01";
    static constexpr const char* kLayoutClass = "GodHeadScene";

    static GodHeadScene* create();
    bool init() override;
    ~GodHeadScene() override;

    // Requests: each stores the pending type and shows the loading overlay first.
    // Hunts at place 0 to 4.
    void sendHuntRequest(int place);
    // Takes the stone into the backpack; the hunted dialog calls it.
    void sendGetRequest(GodHead* stone);
    void updatePlayerInfo(engine::Label* coupon, engine::Label* shenbi, engine::Label* fragments);
    bool isTouchedInside(engine::Node* node, const engine::Point& point);
    int getPendingRequestType() const { return m_PendingRequestType; }
    GodHeadFairyLand* getFairyLand() const { return m_FairyLand; }
    GodHeadTempPackage* getTempPackage() const { return m_TempPackage; }

    // Handlers: each plays its sound first.
    void onHuntLifePressed(engine::Ref* sender, unsigned int controlEvent);
    void onOneKeyHuntPressed(engine::Ref* sender, unsigned int controlEvent);
    void onInsightPressed(engine::Ref* sender, unsigned int controlEvent);
    // With no stone in the package these toast the layout's text and send nothing.
    void onOneKeySellPressed(engine::Ref* sender, unsigned int controlEvent);
    void onOneKeyGetPressed(engine::Ref* sender, unsigned int controlEvent);
    void onGodBackPackPressed(engine::Ref* sender, unsigned int controlEvent);
    void onExchangePressed(engine::Ref* sender, unsigned int controlEvent);
    // Asks for the player's role; its reply returns to the hub.
    void onReturnPressed(engine::Ref* sender);

    // Touches: claimed, never swallowed; an end on a place hunts there, on a stone opens the
    // hunted dialog.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Replies of the god-head service, or of the hero service after the return; another
    // command is ignored. A return reply replaces this screen; the exchange and backpack replies
    // replace it too.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide type 13: touch off and the check on the next frame.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);

    // Stage: the package, places and values are redrawn on entering; leaving gives back the
    // reply slot.
    void onEnter() override;
    void onExit() override;

    // Layout binding: the companions' widgets are bound into them; the two toast texts come
    // from custom properties.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    GodHeadScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void sendByOneKey(int type, int isOneKey, const char* loadingText);
    void handleReturnReply(const ResponseHeader& header, const std::string& content);
    void refreshFor(int pendingType);
    void openHuntedDialog(GodHead* stone);

    GodHeadData* m_Data = nullptr;
    UserInfo* m_Player = nullptr;
    int m_PendingRequestType = 0;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
    engine::Retained<engine::NineSliceSprite> m_contentBG;
    engine::Retained<engine::ControlButton> m_HuntLife;
    engine::Retained<engine::ControlButton> m_Insight;
    engine::Retained<engine::ControlButton> m_OneKeySell;
    engine::Retained<engine::ControlButton> m_OneKeyGet;
    engine::Retained<engine::ControlButton> m_GodBackPack;
    engine::Retained<engine::ControlButton> m_OneKeyHunt;
    engine::Retained<engine::Label> m_Silver;
    engine::Retained<engine::Label> m_Ingot;
    engine::Retained<engine::Label> m_Fragment;
    engine::Retained<GodHeadFairyLand> m_FairyLand;
    engine::Retained<GodHeadTempPackage> m_TempPackage;
    std::string m_NoGodSell;
    std::string m_NoGodGet;
    // Set by the return button: the next hero reply is the answer to it.
    bool m_Returning = false;
};

class GodHeadLayerLoader : public engine::CustomNodeLoader<GodHeadScene, engine::LayerLoader> {
public:
    static GodHeadLayerLoader* loader();
    // The screen; null when the file does not read as one.
    static GodHeadScene* load();
};
