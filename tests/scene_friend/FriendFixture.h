#pragma once

#include "support/FriendReplies.h"
#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"
#include "support/TouchInjector.h"

#include "AppShell/ScenesManager.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/CUITableViewDataSource.h"

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

#include "FriendService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <functional>
#include <string>
#include <vector>

// The friend screens as the player reaches them: the game main scene shown, a friend reply
// decoded into FriendData, then the navigator's show operation, on the loopback game server.
class FriendFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kFriend = RequestEnum_Command_FriendSerivice;
    static constexpr auto kList = FriendEnum_FriendRequestType_LIST;
    static constexpr auto kBlackList = FriendEnum_FriendRequestType_BLACKLIST_INDEX;
    static constexpr auto kSuccess = FriendEnum_FriendResultTypeBuf_SUCCESS;
    static constexpr auto kFail = FriendEnum_FriendResultTypeBuf_FAIL;
    static constexpr auto kNoMore = FriendEnum_FriendResultTypeBuf_NO_MORE;

    FriendFixture()
    {
        player().userId = "me";
        player().guideType = -1;
        ScenesManager::shareManage()->showGameMainScene();
        m_engine.stepFrame();
    }

    static FriendData& friends() { return *GameDataManager::shareManager()->getFriendData(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }

    // Decodes the reply as an opener does.
    static void decode(const FriendResponse& reply)
    {
        ASSERT_TRUE(GameDataManager::shareManager()->decodeFriendProtoData(testsupport::contentOf(reply)));
    }
    // The content layer of the game main scene when it is a T, one frame past its entering.
    template <class T>
    T* awaitContent()
    {
        if (!stepUntil([] { return content<T>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return content<T>();
    }
    template <class T>
    static T* content()
    {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        return frame ? dynamic_cast<T*>(frame->getContentLayer()) : nullptr;
    }

    // Runs the press and waits until its request was answered and the overlay is gone.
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
    // A finger on the centre of row or card `index` of the table.
    void tapCell(CUITableView* table, unsigned int index)
    {
        CUITableViewCell* cell = table->cellAtIndex(index);
        ASSERT_NE(nullptr, cell) << "cell " << index;
        const engine::Size size = table->getDataSource()->tableCellSizeForIndex(table, index);
        testsupport::TouchInjector::tap(cell->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
        m_engine.stepFrame();
    }
    template <class Row>
    static Row* rowAt(CUITableView* table, unsigned int index)
    {
        CUITableViewCell* cell = table->cellAtIndex(index);
        return cell ? dynamic_cast<Row*>(cell->getFirstChild()) : nullptr;
    }

    // The newest child of kind T of the node, or null.
    template <class T>
    static T* lastShownChild(engine::Node* parent)
    {
        const auto& children = parent->getChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (T* node = dynamic_cast<T*>(*child)) return node;
        }
        return nullptr;
    }
    static std::string serverError(int command)
    {
        return testsupport::replyBytes(testsupport::replyHeader(command, "500"), nullptr);
    }
    static std::string labelText(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label ? label->getString() : "(no label " + std::string(name) + ")";
    }
    // The message box shown over the running scene, or null.
    static WindowsTips* messageBox() { return newestOnRunningScene<WindowsTips>(); }
    static std::string messageText()
    {
        WindowsTips* box = messageBox();
        return box ? box->getMessageLabel()->getString() : "(no box)";
    }
    static std::vector<std::string> sceneToasts()
    {
        return testsupport::toastsOver(engine::Director::instance().getRunningScene());
    }
    static std::vector<std::string> nicks()
    {
        std::vector<std::string> all;
        for (int i = 0; i < friends().getFriendInfoListSize(); ++i) all.push_back(friends().getFriendInfoAt(i)->nick);
        return all;
    }
};
