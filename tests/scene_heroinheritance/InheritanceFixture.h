#pragma once

#include "support/GameReplies.h"
#include "support/InheritanceReplies.h"
#include "support/ScreenFixture.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/HeroInheritanceData.h"
#include "Scene/HeroInheritance/HeroInheritManager.h"
#include "Scene/HeroInheritance/HeroInheritanceItem.h"
#include "Scene/HeroInheritance/HeroListLayer.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "HeroInheritService.pb.h"
#include "requestheader.pb.h"

#include <gtest/gtest.h>

#include <cstddef>

// The inheritance views as the manager shows them, over the loopback game server: the
// inheritance data filled from decoded replies, the game main scene's content, the receiver
// picker's rows and the inheritance requests the server received.
class InheritanceFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kInherit = RequestEnum_Command_HeroInheritService;

    static HeroInheritManager& manager() { return *HeroInheritManager::shareManager(); }
    static HeroInheritanceData& inheritance() { return *GameDataManager::shareManager()->getHeroInheritData(); }
    static void decode(const HeroInheritResponse& reply)
    {
        ASSERT_EQ(1, GameDataManager::shareManager()->decodeHeroInheritanceProtoData(testsupport::contentOf(reply)));
    }
    template <class T>
    static T* content()
    {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        return frame ? dynamic_cast<T*>(frame->getContentLayer()) : nullptr;
    }
    static bool loadingShown() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag); }

    // The picker shown as the content, once its rows have slid in and take touches; null when
    // none came.
    HeroListLayer* awaitPicker()
    {
        if (!stepUntil([] { return content<HeroListLayer>() != nullptr && !loadingShown(); })) return nullptr;
        HeroListLayer* picker = content<HeroListLayer>();
        if (!picker->getTableView()) return nullptr;
        const bool hasRows = inheritance().getHeroListSize() > 0;
        if (hasRows && !stepUntil([&] { return !picker->getTableView()->isShowInPending(); })) return nullptr;
        m_engine.stepSeconds(0.5);
        return picker;
    }
    static HeroInheritanceItem* row(HeroListLayer* picker, unsigned int index)
    {
        CUITableViewCell* cell = picker->getTableView()->cellAtIndex(index);
        return cell ? dynamic_cast<HeroInheritanceItem*>(cell->getFirstChild()) : nullptr;
    }

    std::size_t inheritRequests()
    {
        std::size_t count = 0;
        for (const testsupport::GameRequest& request : server().requests()) count += request.command() == kInherit ? 1 : 0;
        return count;
    }
};
