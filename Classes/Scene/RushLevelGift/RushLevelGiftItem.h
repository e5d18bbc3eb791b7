#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class RushLevelGiftDataManager;
class RushLevelGiftUnit;

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// One level-rush gift in its place of a row of the level-rush screen: name, deadline, picture,
// limit mark, count and a take button that follows the gift's state. The picture asks for the
// gift's contents, the button takes the gift; either reply opens the contents dialog. A row keeps
// the reply slot from its send until the reply. Main thread only.
class RushLevelGiftItem : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/XinShouMuBiaoPart.ccbi";
    static constexpr const char* kLayoutClass = "RushLevelGiftItem";
    static constexpr const char* kOngoingBackground = "Texture/NEW/button_back_01.png";
    // What the request out asks for.
    enum PendingRequest : int { kContents = 0, kTake = 1 };

    static RushLevelGiftItem* create();
    bool init() override;
    ~RushLevelGiftItem() override;

    // Fills the row from gift `index`; nothing for an index without a gift.
    void updateItemInfo(int index);
    int getGiftIndex() const { return m_GiftIndex; }
    // The contents query, when the point (world space) lies on the picture; no sound.
    void clickItem(const engine::Point& point);

    // Take: the touch sound and the gift selected; only a gift of status 2 (FINISH) is sent.
    void onTakeButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // The contents (command 9) or take (48) reply: accepted, the contents dialog opens (after a
    // take in its taken mode); refused, the reason is toasted. A reply of another command or one
    // that does not read shows nothing. An error shows the box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: touches followed without being claimed; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    RushLevelGiftItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The take button's titles and state by completed, taken and status.
    void showTakeState(const RushLevelGiftUnit& gift);
    void onContentsReply(const ResponseHeader& header, std::string content);
    void onTakeReply(const ResponseHeader& header, std::string content);

    // The hub's, not owned.
    RushLevelGiftDataManager* m_Manager = nullptr;
    int m_GiftIndex = 0;
    PendingRequest m_PendingRequest = kContents;

    engine::Retained<engine::Label> m_Title;
    engine::Retained<engine::Label> m_TimeDesc;
    engine::Retained<engine::Sprite> m_Icon;
    engine::Retained<engine::Sprite> m_Limit;
    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::ControlButton> m_TakeButton;
};

// Reads one gift's place with a fresh loader registered under its class name.
class RushLevelGiftItemNodeLoader : public engine::CustomNodeLoader<RushLevelGiftItem, engine::LayerLoader> {
public:
    static RushLevelGiftItemNodeLoader* loader();
    // The gift's place; null when the file does not read as one.
    static RushLevelGiftItem* load();
};
