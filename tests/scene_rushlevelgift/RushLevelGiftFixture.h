/*
 * Builds the index, take and contents replies of the level-rush gifts, shows the gift screen from
 * a decoded index, and finds single gifts in its table. The decoded gifts live in the data manager
 * shared through GameDataManager, so a later decode replaces what the tests read there. Test data
 * flows from Gift values through indexReply and showGifts to the screen, where leftGift and
 * rightGift pick the items up again.
 */
#pragma once

#include "scene_activity/ActivityFixture.h"

#include "Data/RushLevelGiftDataManager.h"
#include "Scene/RushLevelGift/RushLevelGiftItem.h"
#include "Scene/RushLevelGift/RushLevelGiftLayer.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

#include "GeneralActivityService.pb.h"
#include "giftService.pb.h"

#include <string>
#include <vector>

// The level-rush screens over the game frame, from index replies of gifts made by `gift`.
class RushLevelGiftFixture : public ActivityFixture {
protected:
    static constexpr int kGift = RequestEnum_Command_Gift;

    // The defaults make {} a gift under way, neither completed nor taken. The status is an int and
    // is cast to the enum only when the record is written.
    struct Gift {
        bool completed = false;
        bool taken = false;
        int status = GeneralActivityEnum_GeneralActivityStatusBuf_ONGOING;
    };

    static RushLevelGiftDataManager& rushLevel()
    {
        return *GameDataManager::shareManager()->getRushLevelGiftDataManager();
    }
    // An index reply whose gift i is "gift-i" (config "cfg-i", name "Gift i", count i + 1).
    static GeneralActivityResponse indexReply(const std::vector<Gift>& gifts,
                                              GeneralActivityEnum_GeneralActivityResultType result =
                                                  GeneralActivityEnum_GeneralActivityResultType_SUCCESS,
                                              const std::string& reason = "")
    {
        GeneralActivityResponse reply;
        reply.mutable_request()->set_requesttype(GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX);
        reply.set_result(result);
        // An empty reason leaves the field unset instead of sending an empty text.
        if (!reason.empty()) reply.set_reason(reason);
        for (std::size_t i = 0; i < gifts.size(); ++i) {
            GeneralActivityBuf* record = reply.add_generalactivitybuf();
            const std::string n = std::to_string(i);
            record->set_generalactivitycfgid("cfg-" + n);
            record->set_giftid("gift-" + n);
            record->set_giftname("Gift " + n);
            record->set_deadlinedesc("deadline " + n);
            record->set_count(static_cast<int>(i) + 1);
            record->set_completed(gifts[i].completed);
            record->set_gifttaken(gifts[i].taken);
            record->set_status(static_cast<GeneralActivityEnum_GeneralActivityStatusBuf>(gifts[i].status));
        }
        return reply;
    }
    // ongoing(5) gives gifts 0 to 4. The count must not be negative, as the cast would turn it
    // into a huge size.
    static std::vector<Gift> ongoing(int count) { return std::vector<Gift>(static_cast<std::size_t>(count)); }
    // The goods of a take or of a contents reply.
    static GeneralActivityResponse takeReply(GeneralActivityEnum_GeneralActivityResultType result, int goods,
                                             const std::string& reason = "")
    {
        GeneralActivityResponse reply = giftReply(GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_TAKE_GIFT,
                                                  result, {}, goods, reason);
        return reply;
    }
    // Success with 0 goods is a valid reply with an empty list. With 2 goods the lines are
    // "content-0" with count 1 and "content-1" with count 2.
    static GiftResponse contentsReply(GiftEnum_GiftResulttType result, int goods, const std::string& reason = "")
    {
        GiftResponse reply;
        reply.mutable_request()->set_requesttype(GiftEnum_GiftRequestType_DETAIL);
        reply.set_result(result);
        if (!reason.empty()) reply.set_failreason(reason);
        for (int n = 0; n < goods; ++n) {
            GiftGoodsBuf* line = reply.add_giftgoodsbuf();
            line->set_goodsname("content-" + std::to_string(n));
            line->set_count(n + 1);
        }
        return reply;
    }
    // The screen over the frame, after its gifts were decoded.
    RushLevelGiftLayer* showGifts(const std::vector<Gift>& gifts)
    {
        // The gifts are decoded before the navigator shows the screen, which is filled from them.
        // A failed decode is only recorded and the steps go on, so callers check the returned
        // screen for null.
        showGameFrame();
        EXPECT_TRUE(rushLevel().decodeRushLevelGiftIndex(testsupport::contentOf(indexReply(gifts))));
        ScenesManager::shareManage()->showRushLevelGiftScene();
        return waitForContent<RushLevelGiftLayer>();
    }
    // Gift i stands in row i / 2, on the left when i is even: gift 3 is the right one of row 1.
    // The result is null when the table has no cell for the row, or the cell has no gift under the
    // tag.
    static RushLevelGiftItem* giftIn(RushLevelGiftLayer* screen, unsigned int row, int tag)
    {
        CUITableViewCell* cell = screen->getGiftTable()->cellAtIndex(row);
        return cell ? dynamic_cast<RushLevelGiftItem*>(cell->getChildByTag(tag)) : nullptr;
    }
    static RushLevelGiftItem* leftGift(RushLevelGiftLayer* screen, unsigned int row)
    {
        return giftIn(screen, row, RushLevelGiftLayer::kLeftGiftTag);
    }
    static RushLevelGiftItem* rightGift(RushLevelGiftLayer* screen, unsigned int row)
    {
        return giftIn(screen, row, RushLevelGiftLayer::kRightGiftTag);
    }
    static engine::ControlButton* takeButton(RushLevelGiftItem* gift)
    {
        return member<engine::ControlButton>(gift, "m_TakeButton");
    }
};
