#pragma once

#include "support/EquipmentReplies.h"
#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"

#include "AppShell/ScenesManager.h"
#include "Data/Equipment.h"
#include "Data/EquipmentData.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Label.h"

#include "requestheader.pb.h"

#include <functional>
#include <string>

// The equipment screens as the player reaches them, the game main scene's content over the
// loopback game server, with the holder filled from serialised replies.
class EquipmentScreenFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kEquipment = RequestEnum_Command_Equipment;
    static constexpr int kInherite = RequestEnum_Command_EquipmentInherite;
    static constexpr int kStore = RequestEnum_Command_Store;

    static EquipmentData& data() { return *GameDataManager::shareManager()->getEquipmentData(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }

    // The content layer of the running game main scene as a T, or null.
    template <class T> static T* content()
    {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        return frame ? dynamic_cast<T*>(frame->getContentLayer()) : nullptr;
    }

    // Decodes the page as the screen's opener does, runs the navigator's show operation and steps
    // until the screen of kind T is the content, one frame past its entering.
    template <class T> T* openWith(const EquipmentResponse& page, const std::function<void()>& showOperation)
    {
        EXPECT_TRUE(data().decodeEquipmentListProtoData(testsupport::contentOf(page)));
        showOperation();
        if (!stepUntil([] { return content<T>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return content<T>();
    }

    // Runs the press and waits until the server has its request and the reply has been handled.
    void pressAndAwaitReply(const std::function<void()>& press)
    {
        const std::size_t before = server().requestCount();
        press();
        ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before && !loadingShown(); }));
        m_engine.stepFrame();
    }

    static bool loadingShown()
    {
        return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr;
    }

    // Whether the last equipment request asks for the player's values too.
    bool lastAskedForUserInfo() { return lastHeader(kEquipment).needuerinfo(); }

    static std::string labelText(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label ? label->getString() : std::string("<no label>");
    }
    static bool shown(engine::Ref* screen, const char* name)
    {
        engine::Node* node = member<engine::Node>(screen, name);
        return node && node->isVisible();
    }

    // The row content of the list's row, or null while the row has no cell on screen.
    template <class Row> static Row* rowOf(CUITableView* list, unsigned int index)
    {
        CUITableViewCell* cell = list ? list->cellAtIndex(index) : nullptr;
        return cell ? dynamic_cast<Row*>(cell->getFirstChild()) : nullptr;
    }

    // Steps until the list's rows have slid in: until then the list takes no touch.
    void awaitRows(CUITableView* list)
    {
        ASSERT_NE(nullptr, list);
        ASSERT_TRUE(stepUntil([list] { return !list->isShowInPending(); }));
    }

    // Pulls the list's content to the offset, as a finger dragging it past its end does.
    static void pullTo(CUITableView* list, float y) { list->setContentOffset(engine::Point(0.0f, y), false); }

    static std::string serverError(int command)
    {
        return testsupport::replyBytes(testsupport::replyHeader(command, "500"), nullptr);
    }
    // A "200" reply carrying the content, under another command than the one asked.
    static std::string otherCommand(const google::protobuf::MessageLite& content)
    {
        return testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(content));
    }

    static std::vector<std::string> toasts(engine::Node* screen) { return testsupport::toastsOver(screen); }
};
