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
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Equipment/EquipmentEnhanceLayer.h"
#include "Scene/MainScene/GameMainScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

#include "EquipmentEnhanceService.pb.h"
#include "EquipmentSynthetizeService.pb.h"
#include "requestheader.pb.h"

#include <functional>
#include <string>
#include <vector>

// The enhance container as an opener leaves it: the item's EnhanceIndex reply decoded into the
// holder, the container loaded and shown as the game main scene's content, on the loopback game
// server.
class EnhanceFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kEnhance = RequestEnum_Command_EquipmentEnhance;
    static constexpr int kSynthetize = RequestEnum_Command_EquipmentSynthetize;

    static EquipmentData& data() { return *GameDataManager::shareManager()->getEquipmentData(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }

    // The item "Sword" (quality 2, level 10, life 130, normal attack 40) of id `id`.
    static void fillItem(EquipmentBuf* buf, const std::string& id, const std::string& name = "Sword")
    {
        equipmenttest::fillItem(buf, id);
        buf->set_modelid("model " + id);
        buf->set_name(name);
        buf->set_quality(2);
        buf->set_level(10);
        buf->set_life(130);
        buf->set_normalattack(40);
        buf->set_enhancename(name + " +0");
        buf->set_spriteid(0);
    }

    // An enhance reply of `steps` steps: step i is named "+i", costs `moneyPerStep` x i and has
    // life 100 + 30 i and normal attack 10 + 5 i.
    static EquipmentEnhanceResponse enhanceReply(int steps, int moneyPerStep = 1000,
                                                 EquipmentEnhanceEnum_ResulttType result =
                                                     EquipmentEnhanceEnum_ResulttType_Success)
    {
        EquipmentEnhanceResponse reply;
        reply.mutable_request()->set_requesttype(EquipmentEnhanceEnum_RequestType_EnhanceIndex);
        reply.mutable_request()->set_equipmentid("e1");
        reply.set_resultttype(result);
        fillItem(reply.mutable_equipmentbuf(), "e1");
        for (int i = 0; i < steps; ++i) {
            EquipmentEnhanceBuf* step = reply.add_equipmentenhancebuf();
            step->set_id("step" + std::to_string(i));
            step->set_type(0);
            step->set_quality(0);
            step->set_enhancestone(0);
            step->set_enhancelevel(i);
            step->set_enhancename("+" + std::to_string(i));
            step->set_money(moneyPerStep * i);
            step->set_life(100 + 30 * i);
            step->set_normalattack(10 + 5 * i);
            step->set_normaldefense(0);
            step->set_trickattack(0);
            step->set_trickdefense(0);
            step->set_spellattack(0);
            step->set_spelldefense(0);
        }
        return reply;
    }

    // A synthesis reply: the result item "Blade" and one needed item per (own, count) pair, ids
    // g0, g1, ...
    static EquipmentSynthetizeResponse synthesisReply(EquipmentSynthetizeEnum_ResulttType result,
                                                      const std::vector<std::pair<int, int>>& needs,
                                                      int minLevel = 40)
    {
        EquipmentSynthetizeResponse reply;
        reply.mutable_request()->set_requesttype(EquipmentSynthetizeEnum_RequestType_SynthetizeIndex);
        reply.set_resulttype(result);
        EquipmentSynthetizeBuf* synthesis = reply.mutable_euipmentsynthetizebuf();
        synthesis->set_minlevel(minLevel);
        synthesis->set_id("recipe");
        synthesis->set_type(0);
        synthesis->set_maxlevel(99);
        fillItem(synthesis->mutable_equipmentbuf(), "e2", "Blade");
        for (std::size_t i = 0; i < needs.size(); ++i) {
            EquipmentSynthetizeNeedItemBuf* need = synthesis->add_needitems();
            need->set_goodstype(3);
            need->set_goodsmodelid("g" + std::to_string(i));
            need->set_goodsmodelname("material " + std::to_string(i));
            need->set_own(needs[i].first);
            need->set_count(needs[i].second);
            need->set_description("found somewhere " + std::to_string(i));
            need->set_spriteid(0);
        }
        return reply;
    }

    // The content layer of the running game main scene as a T, or null.
    template <class T>
    static T* content()
    {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        return frame ? dynamic_cast<T*>(frame->getContentLayer()) : nullptr;
    }

    // The container's panel as a T, or null.
    template <class T>
    static T* panel(EquipmentEnhanceLayer* container)
    {
        return container ? dynamic_cast<T*>(container->getChildByTag(EquipmentEnhanceLayer::kPanelTag)) : nullptr;
    }

    // Decodes the EnhanceIndex reply as the openers do, then shows the container and steps past
    // its panel's guide check.
    EquipmentEnhanceLayer* openContainer(const EquipmentEnhanceResponse& index,
                                         EquipmentEnhanceLayer::EquipmentEnhanceLayer_RETURN_TYPE returnType =
                                             EquipmentEnhanceLayer::RETURN_TYPE_EQUIPMENT_LIST)
    {
        std::string text;
        EXPECT_TRUE(data().decodeEquipmentEnhanceListProtoData(testsupport::contentOf(index), text));
        EquipmentEnhanceLayer* container = EquipmentEnhanceLayerLoader::load();
        if (!container) return nullptr;
        container->setEquipmentEnhanceLayerReturnType(returnType);
        ScenesManager::shareManage()->showEquipmentEnhanceLayer(container);
        // The first game main scene starts running on the next frame.
        if (!stepUntil([] { return content<EquipmentEnhanceLayer>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return content<EquipmentEnhanceLayer>();
    }

    bool loadingShown() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }

    // Runs the press and waits until the server has its request and the overlay has gone with
    // the reply.
    void pressAndAwaitReply(const std::function<void()>& press)
    {
        const std::size_t before = server().requestCount();
        press();
        ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before && !loadingShown(); }));
        m_engine.stepFrame();
    }

    std::string labelText(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label ? label->getString() : std::string("<no label>");
    }
    bool labelShown(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label && label->isVisible();
    }

    // The toasts shown anywhere over the running scene, oldest first.
    static std::vector<std::string> toasts()
    {
        std::vector<std::string> all;
        collectToasts(engine::Director::instance().getRunningScene(), all);
        return all;
    }

    // Takes every toast off the running scene, so a later one stands alone.
    static void clearToasts() { removeToasts(engine::Director::instance().getRunningScene()); }

private:
    static void removeToasts(engine::Node* node)
    {
        if (!node) return;
        const std::vector<engine::Node*> children = node->getChildren();
        for (engine::Node* child : children) {
            if (dynamic_cast<PopTipsView*>(child)) {
                child->removeFromParent();
            } else {
                removeToasts(child);
            }
        }
    }
    static void collectToasts(engine::Node* node, std::vector<std::string>& all)
    {
        if (!node) return;
        for (const std::string& text : testsupport::toastsOver(node)) all.push_back(text);
        for (engine::Node* child : node->getChildren()) collectToasts(child, all);
    }
};
