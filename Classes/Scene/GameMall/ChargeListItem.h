#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

#include <string>

class SessionData;

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// One offer of the recharge list: its picture, title (a promotional offer's old title struck
// out under its new one), price and buy button. Pressing it asks the server whether the
// player's channel session still holds, then hands the offer's value to the host's payment
// screen, or sends the player to the host's login when the session has expired. Lives in its
// row of the list; main thread only.
class ChargeListItem : public engine::Node, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/ShangChengPart_02";
    static constexpr const char* kLayoutClass = "ChargeListItem";
    // The red line over a promotional offer's old title.
    static constexpr int kStrikeLineTag = 10;
    // What the request out asks for.
    enum PendingRequest : int { kNoRequest = 0, kSessionCheck = 1 };

    static ChargeListItem* create();
    bool init() override;

    // Fills the cell from offer `index` of the mall data; nothing for an index without one.
    void updateItemInfo(int index);
    // The offer the press hands off; a negative index is ignored.
    void setChargeIndex(int index);
    int getChargeIndex() const { return m_ChargeIndex; }
    const std::string& getChargeId() const { return m_ChargeId; }
    PendingRequest getPendingRequest() const { return m_PendingRequest; }

    // The buy button: the session check.
    void onChargePressed(engine::Ref* sender, unsigned int controlEvent);

    // The session check's reply hands off, sends to the login or toasts the refusal; an error
    // toasts its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: leaving gives back the reply slot.
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    ChargeListItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showPromotion(const std::string& activityValue, const std::string& oldValue);
    void showOrdinary(const std::string& oldValue);

    std::string m_ChargeId;
    int m_ChargeIndex = 0;
    PendingRequest m_PendingRequest = kNoRequest;
    SessionData* m_SessionData = nullptr;

    engine::Retained<engine::Label> mTitle;
    engine::Retained<engine::Label> mTitle2;
    engine::Retained<engine::Label> m_HowMoney;
    engine::Retained<engine::Sprite> m_TitleImage;
    engine::Retained<engine::Sprite> mIcon;
    engine::Retained<engine::Sprite> m_TipsImage;
    engine::Retained<engine::ControlButton> mChargeButton;
};

class ChargeListItemNodeLoader : public engine::CustomNodeLoader<ChargeListItem, engine::NodeLoader> {
public:
    static ChargeListItemNodeLoader* loader();
    // The offer cell; null when the file does not read as one.
    static ChargeListItem* load();
};
