#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/base/Selectors.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"

#include <functional>
#include <string>
#include <utility>

namespace engine {
class ControlButton;
class Label;
} // namespace engine

// The two-button confirm box: a question with a confirm and a cancel button over the running
// scene. Confirm runs the operation the request code names, then the box closes through the
// navigator; cancel only closes it. Read from its layout file (kLayoutPath); main thread only.
class YesNoBox : public SubLayer,
                 public engine::LayoutBound,
                 public engine::LayoutNodeLoadedListener,
                 public HttpDelegate {
public:
    // The file it is read from, and the class name that file records.
    static constexpr const char* kLayoutPath = "Layer/Common/TongYongTiShi2.ccbi";
    static constexpr const char* kLayoutClass = "YesNoBox";

    // What confirm runs, by the screen that asks.
    enum YesNoBoxEnum : int {
        kNoAction = 0,
        kFriendAddToBlackList = 1,
        kFriendDelete = 2,
        kBlackListCancel = 3,
        kBlackListDeleteFriend = 4,
        kHeroPartnerExit = 5,
        kRankFriendAddToBlackList = 6,
        kRankFriendDelete = 7,
        kMysteryMallRefreshOne = 8,
        kMysteryMallRefreshAll = 9,
        kArenaBuyCoolTime = 10,
        kArenaBuyFightCount = 11,
        kPreLoginUpdate = 12,
        kChatIgnore = 13,
        kSynthesisExchange = 14,
        kGodHeadOneKeyUpgrade = 15,
        kHeroEquipmentSell = 16,
        kCopyResultOver = 17,
        kCopyEliteOver = 18,
        kSoundPackDownload = 19,
        kLevelPackDownload = 20,
        kHeroEquipmentShop = 21,
        kBossRevival = 22,
        kBossRebirth = 23,
        kTaskDailyComplete = 24,
        kTaskDailyRefresh = 25,
        kCliqueCancelApplication = 26,
        kCliqueFireMember = 27,
        kCliqueExit = 28,
        kCliqueAddOre = 29,
        kCliqueAppoint = 30,
        kCliqueDismiss = 31,
        kCliqueTransfer = 32,
        kCopyResetEliteCount = 33,
    };

    static YesNoBox* create();
    // The box asking the question as a pop-up, whose confirm runs the operation on the asking
    // screen (kept alive by the box until it closes); nothing when the file does not load.
    static void askFor(engine::Ref* target, const char* question, YesNoBoxEnum code,
                       engine::CallFuncSelector operation);

    // Content. An empty question keeps the one shown.
    virtual void setQuestion(std::string text);
    void setRequestCmd(YesNoBoxEnum code) { m_RequestCmd = code; }
    YesNoBoxEnum getRequestCmd() const { return m_RequestCmd; }
    // The asking screen and its operation that confirm runs for a code acting on that screen.
    void setAskingObject(engine::Ref* target, engine::CallFuncSelector operation);
    // What confirm runs for the god-head devour; the screen that gives it makes it harmless once
    // it has gone.
    void setConfirmAction(std::function<void()> action) { m_ConfirmAction = std::move(action); }

    // Buttons: the touch sound, the code's operation (confirm only), then the box closes (this is
    // freed at the end of the frame).
    virtual void onConfirmPressed(engine::Ref* sender, unsigned int controlEvent);
    virtual void onCancelPressed(engine::Ref* sender, unsigned int controlEvent);

    // Replies: the box sends nothing itself; a failure reaching it closes the loading overlay
    // and shows the text in a message box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the reply slot is given back when the box goes.
    void onEnter() override;
    void onExit() override;
    // Both buttons go three priorities ahead of the box.
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;
    // The question is cleared.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    YesNoBox() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Hands the download of a resource pack, whose address the key-value storage keeps, to the host.
    static void downloadResourcePack(const char* addressKey, const char* fileName, int type);

    YesNoBoxEnum m_RequestCmd = kNoAction;
    engine::Retained<engine::Ref> m_AskingObject;
    engine::CallFuncSelector m_AskingOperation = nullptr;
    std::function<void()> m_ConfirmAction;
    engine::Retained<engine::Label> m_Question;
    engine::Retained<engine::ControlButton> m_Confirm;
    engine::Retained<engine::ControlButton> m_Cancel;
};

// Reads the confirm box with a fresh loader registered under its class name.
class YesNoBoxNodeLoader : public engine::CustomNodeLoader<YesNoBox, engine::LayerLoader> {
public:
    static YesNoBoxNodeLoader* loader();
    // The box; null when the file does not read as one.
    static YesNoBox* load();
};
