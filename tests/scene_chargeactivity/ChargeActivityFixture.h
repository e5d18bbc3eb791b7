/*
 * Supplies the reply builders and screen probes that the recharge and consume tests share. The
 * builders start from a reply carrying its request type and add tiers, gifts or ranking rows, with
 * names and numbers derived from the position so that a test can work out what to expect. Each
 * returns a fresh message, while recharge() and consume() hand out references to managers held by
 * the shared GameDataManager, so changes made through them stay visible to the screens. The probes
 * take the newest box on the running scene or a given dialog, and go through table cells that may
 * be null.
 */
#pragma once

#include "scene_activity/ActivityFixture.h"

#include "Data/ChargeActivityDataManager.h"
#include "Data/ConsumeActivityDataManager.h"
#include "Scene/ChargeActivity/ActivityRankCell.h"
#include "Scene/ChargeActivity/ActivityRankDialog.h"
#include "Scene/Common/CommonGetGoodsTips.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "ConsumeActivityService.pb.h"
#include "RechargeActivity.pb.h"

#include <string>
#include <type_traits>
#include <vector>

// The recharge and consume screens over the game frame, from index replies whose tiers are
// given by their thresholds (tier i "tier-i", picture 23001 + i).
class ChargeActivityFixture : public ActivityFixture {
protected:
    static constexpr int kRecharge = RequestEnum_Command_RechargeActivity;
    static constexpr int kConsume = RequestEnum_Command_ConsumeActivityService;
    static constexpr int kCharge = RequestEnum_Command_ChargeService;

    // The defaults let a test write {500} for a tier not yet drawn and {100, true} for a drawn
    // one. The goods number is read by consumeIndex; rechargeIndex ignores it, since recharge
    // contents arrive in a reply of their own.
    struct Tier {
        int threshold;
        bool drawn = false;
        int goods = 0;
    };

    static ScenesManager* navigator() { return ScenesManager::shareManage(); }
    static bool shown(engine::Ref* screen, const char* name)
    {
        engine::Node* node = member<engine::Node>(screen, name);
        // A missing member and a hidden one both give false, so a check that something is not
        // shown also passes when the member is null.
        return node && node->isVisible();
    }
    static ChargeActivityDataManager& recharge()
    {
        return *GameDataManager::shareManager()->getChargeActivityDataManager();
    }
    static ConsumeActivityDataManager& consume()
    {
        return *GameDataManager::shareManager()->getConsumeActivityDataManager();
    }

    // The reason decides the result: an empty one makes a success, any other text makes a failure
    // that carries it. A failure without words therefore cannot be built here.
    static RechargeActivityResponse rechargeReply(RechargeActivityEnum_RechargeActivityRequestType type,
                                                  const std::string& reason = "")
    {
        RechargeActivityResponse reply;
        reply.mutable_request()->set_request(type);
        reply.set_resulttype(reason.empty() ? RechargeActivityEnum_RechargeActivityRequestResultType_SUCCESS
                                            : RechargeActivityEnum_RechargeActivityRequestResultType_FAILURE);
        if (!reason.empty()) reply.set_reason(reason);
        return reply;
    }
    // The default countdown is in milliseconds and has one of each unit: 86400000 + 3600000 +
    // 60000 + 1000 = 90061000, one day, one hour, one minute and one second. The total and rank
    // are the player's own standing, apart from the ranking list.
    static RechargeActivityResponse rechargeIndex(const std::vector<Tier>& tiers, long long countdown = 90061000,
                                                  int total = 300, int rank = 2)
    {
        RechargeActivityResponse reply = rechargeReply(RechargeActivityEnum_RechargeActivityRequestType_INDEX);
        reply.set_rechargecountdown(countdown);
        reply.mutable_rechargedetailsforuser()->set_recharge(total);
        reply.mutable_rechargedetailsforuser()->set_rank(rank);
        reply.mutable_activity()->set_desc("活动期间累计充值可领奖励");
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            RechargeAward* award = reply.add_awards();
            award->set_id("tier-" + std::to_string(i));
            award->set_recharge(tiers[i].threshold);
            award->set_isdraw(tiers[i].drawn);
            award->set_spriteid(23001 + static_cast<int>(i));
        }
        return reply;
    }
    // Gift items "item-i" of count 10 x (i + 1).
    static RechargeActivityResponse rechargeGifts(RechargeActivityEnum_RechargeActivityRequestType type, int items)
    {
        RechargeActivityResponse reply = rechargeReply(type);
        for (int i = 0; i < items; ++i) {
            RechargeGiftItem* item = reply.add_giftitem();
            item->set_name("item-" + std::to_string(i));
            item->set_count(10 * (i + 1));
            item->set_description("desc-" + std::to_string(i));
        }
        return reply;
    }
    // Ranking entries "player-i" of rank i + 1 and total 1000 x (i + 1); the first 123456.
    template <class Reply>
    static void addRanking(Reply& reply, int entries)
    {
        for (int i = 0; i < entries; ++i) {
            auto* entry = reply.add_ranklist();
            entry->set_rank(i + 1);
            entry->set_nick("player-" + std::to_string(i));
            // The first amount is above ten thousand so that its shortened form can be checked,
            // and the second is 1000 x 2 = 2000. Amounts are not in descending order after that:
            // the rank follows the position, not the amount.
            const int amount = i == 0 ? 123456 : 1000 * (i + 1);
            // The two reply types name the amount field differently. The choice has to be made at
            // compile time, because with a plain if both branches would have to compile for each
            // reply type.
            if constexpr (std::is_same_v<Reply, RechargeActivityResponse>) {
                entry->set_recharge(amount);
            } else {
                entry->set_consume(amount);
            }
        }
    }
    // Unlike rechargeReply, a success leaves the result type unset, so the message's default value
    // stands for it.
    static ConsumeActivityResponse consumeReply(ConsumeActivityEnum_ConsumeActivityRequestType type,
                                                const std::string& reason = "")
    {
        ConsumeActivityResponse reply;
        reply.mutable_request()->set_request(type);
        if (!reason.empty()) {
            reply.set_resulttype(ConsumeActivityEnum_ConsumeActivityRequestResultType_FAILURE);
            reply.set_reason(reason);
        }
        return reply;
    }
    // Tier i's goods "goods-i-n" of count n + 1.
    static ConsumeActivityResponse consumeIndex(const std::vector<Tier>& tiers, int total = 350, int rank = 7)
    {
        ConsumeActivityResponse reply = consumeReply(ConsumeActivityEnum_ConsumeActivityRequestType_INDEX);
        // One full day in milliseconds, 24 x 60 x 60 x 1000.
        reply.set_consumecountdown(86400000);
        reply.mutable_consumedetailsforuser()->set_consume(total);
        reply.mutable_consumedetailsforuser()->set_rank(rank);
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            ConsumeAward* award = reply.add_awards();
            award->set_id("tier-" + std::to_string(i));
            award->set_consume(tiers[i].threshold);
            award->set_isdraw(tiers[i].drawn);
            for (int n = 0; n < tiers[i].goods; ++n) {
                ConsumeAwardItem* goods = award->add_items();
                goods->set_name("goods-" + std::to_string(i) + "-" + std::to_string(n));
                goods->set_count(n + 1);
            }
        }
        return reply;
    }

    static std::vector<std::string> goodsBoxNames()
    {
        std::vector<std::string> names;
        CommonGetGoodsTips* box = newestOnRunningScene<CommonGetGoodsTips>();
        // Missing boxes and cells out of view become readable entries instead of a crash, so a
        // failed comparison prints what went wrong.
        if (!box || !box->getGoodsTable()) return {"(no box)"};
        CUITableView* table = box->getGoodsTable();
        for (unsigned int i = 0; i < box->numberOfCellsInTableView(table); ++i) {
            CUITableViewCell* cell = table->cellAtIndex(i);
            names.push_back(cell ? labelText(cell->getFirstChild(), "m_Name") : "(cell " + std::to_string(i) + " out of view)");
        }
        return names;
    }
    static std::size_t goodsBoxCount()
    {
        CommonGetGoodsTips* box = newestOnRunningScene<CommonGetGoodsTips>();
        // 999 stands for "no box", which keeps it apart from a box that is open with 0 goods.
        return box && box->getGoodsTable() ? box->numberOfCellsInTableView(box->getGoodsTable()) : 999;
    }
    // The ranking row at a position, where the table shows it.
    static ActivityRankCell* rankRow(ActivityRankDialog* dialog, unsigned int position)
    {
        CUITableViewCell* cell = dialog->getRankTableView()->cellAtIndex(position);
        // Null has two causes: the position is scrolled out of view, or the cell's first child is
        // not a ranking row.
        return cell ? dynamic_cast<ActivityRankCell*>(cell->getFirstChild()) : nullptr;
    }
    // Every row's look the table shows: its position's colour and strip.
    static void expectRankLooks(ActivityRankDialog* dialog, unsigned int from, unsigned int to)
    {
        // The range is half open: 0 to 6 checks positions 0 through 5, and each of them must be in
        // view. A null row ends this helper through ASSERT, but the calling test goes on.
        for (unsigned int position = from; position < to; ++position) {
            SCOPED_TRACE(position);
            ActivityRankCell* row = rankRow(dialog, position);
            ASSERT_NE(nullptr, row);
            // Colours follow the zero-based position: red, yellow and green for the first three,
            // white for the rest. The strip lies under odd positions, so position 1, which is rank
            // 2, has one and position 0 has none.
            const engine::Color3B colour = position == 0   ? engine::Color3B(255, 0, 0)
                                           : position == 1 ? engine::Color3B(255, 255, 0)
                                           : position == 2 ? engine::Color3B(0, 255, 0)
                                                           : engine::Color3B(255, 255, 255);
            EXPECT_EQ(colour, row->getRankLabel()->getColor());
            EXPECT_EQ(colour, row->getNameLabel()->getColor());
            EXPECT_EQ(colour, row->getAmountLabel()->getColor());
            EXPECT_EQ(position % 2 == 1, row->getStrip()->isVisible());
            EXPECT_EQ("player-" + std::to_string(position), row->getNameLabel()->getString());
            EXPECT_EQ(std::to_string(position + 1), row->getRankLabel()->getString());
        }
    }
};
