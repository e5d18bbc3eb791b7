#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/SpritePicture.h"
#include "support/Toasts.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/MysteryMallData.h"
#include "Scene/Common/TavernTopView.h"
#include "Scene/MysteryMall/MysteryGoodsDetails.h"
#include "Scene/MysteryMall/MysteryGoodsItem.h"
#include "Scene/MysteryMall/MysteryMallLayer.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "MysteriousShopService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// An offer as a test writes it: its id and prices (0: none).
struct Offer {
    std::string id;
    int coupon = 0;
    int shenbi = 0;
};

// The mystery shop as the player reaches it: a good INDEX reply decoded and the tavern frame on
// its mystery-shop tab as the game main scene's content, over the loopback game server, which
// answers the shop's requests by their request type.
class MysteryFixture : public testsupport::ScreenFixture {
public:
    // Public, for the tables of cases.
    static constexpr int kMystery = RequestEnum_Command_MysteriousShopService;
    using RequestType = MysteriousShopEnum_MysteriousShopRequestType;
    static constexpr RequestType kIndex = MysteriousShopEnum_MysteriousShopRequestType_INDEX;
    static constexpr RequestType kBuy = MysteriousShopEnum_MysteriousShopRequestType_BUY;
    static constexpr RequestType kBeforeOne = MysteriousShopEnum_MysteriousShopRequestType_BEFORE_REFRESH_SINGLE;
    static constexpr RequestType kBeforeAll = MysteriousShopEnum_MysteriousShopRequestType_BEFORE_REFRESH_ALL;
    static constexpr RequestType kRefreshOne = MysteriousShopEnum_MysteriousShopRequestType_REFRESH_SINGLE;
    static constexpr RequestType kRefreshAll = MysteriousShopEnum_MysteriousShopRequestType_REFRESH_ALL;

protected:
    MysteryFixture()
    {
        server().setResponder([replies = m_byType](const testsupport::GameRequest& request) {
            testsupport::ScriptedReply reply;
            MysteriousShopRequest asked;
            if (request.command() != kMystery || !asked.ParseFromString(request.content())) return reply;
            std::lock_guard<std::mutex> lock(replies->mutex);
            const auto found = replies->bytes.find(asked.requesttype());
            if (found != replies->bytes.end()) reply.body = found->second;
            return reply;
        });
    }

    static MysteryMallData& shop() { return *GameDataManager::shareManager()->getMysteryMallData(); }

    // A good reply echoing the type with the offers, each named and described after its id.
    static MysteriousShopResponse offers(RequestType type, const std::vector<Offer>& list,
                                         std::optional<std::int64_t> countdown = 3600000,
                                         const std::string& reason = "")
    {
        MysteriousShopResponse reply;
        reply.mutable_request()->set_requesttype(type);
        reply.set_result(MysteriousShopEnum_MysteriousShopResultTypeBuf_SUCCESS);
        if (!reason.empty()) reply.set_reason(reason);
        if (countdown) reply.set_countdown(*countdown);
        for (const Offer& offer : list) {
            MysteriousSalesItem* item = reply.add_salesitem();
            item->set_id(offer.id);
            item->set_name("name " + offer.id);
            item->set_count(3);
            item->set_icon(0);
            item->set_desc("about " + offer.id);
            if (offer.coupon > 0) item->mutable_price()->set_coupon(offer.coupon);
            if (offer.shenbi > 0) item->mutable_price()->set_shenbi(offer.shenbi);
        }
        return reply;
    }
    static MysteriousShopResponse refusal(RequestType type, const std::string& reason)
    {
        MysteriousShopResponse reply;
        reply.mutable_request()->set_requesttype(type);
        reply.set_result(MysteriousShopEnum_MysteriousShopResultTypeBuf_FAIL);
        reply.set_reason(reason);
        return reply;
    }

    // The server answers every later request of the type with the reply (or the bytes).
    void answer(RequestType type, const MysteriousShopResponse& reply)
    {
        answerBytes(type, testsupport::okReply(kMystery, testsupport::contentOf(reply)));
    }
    void answerBytes(RequestType type, std::string bytes)
    {
        std::lock_guard<std::mutex> lock(m_byType->mutex);
        m_byType->bytes[type] = std::move(bytes);
    }
    static std::string otherCommand(const MysteriousShopResponse& reply)
    {
        return testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(reply));
    }
    static std::string serverError()
    {
        return testsupport::replyBytes(testsupport::replyHeader(kMystery, "500"), nullptr);
    }

    // The mystery-shop requests the server received, in order.
    std::vector<MysteriousShopRequest> shopRequests()
    {
        std::vector<MysteriousShopRequest> sent;
        for (const testsupport::GameRequest& request : server().requests()) {
            if (request.command() != kMystery) continue;
            sent.emplace_back();
            sent.back().ParseFromString(request.content());
        }
        return sent;
    }
    std::size_t shopRequestCount() { return shopRequests().size(); }

    static MysteryMallLayer* shownShop()
    {
        TavernTopView* tavern = mainSceneContent<TavernTopView>();
        return tavern ? dynamic_cast<MysteryMallLayer*>(tavern->getMysteryMallScene()) : nullptr;
    }

    // Decodes the INDEX reply as the openers do and shows the tavern on its mystery-shop tab,
    // without letting the clock run; null when the shop does not come up.
    MysteryMallLayer* openShop(const MysteriousShopResponse& index)
    {
        EXPECT_TRUE(GameDataManager::shareManager()->decodeMysteryMallProtoData(testsupport::contentOf(index)));
        ScenesManager::shareManage()->showMysterMallScene();
        if (!m_engine.stepTimelessFramesUntil([] { return shownShop() != nullptr; })) return nullptr;
        return shownShop();
    }
    // The same, once the rows have slid in and take touches.
    MysteryMallLayer* openSettledShop(const std::vector<Offer>& list)
    {
        MysteryMallLayer* screen = openShop(offers(kIndex, list));
        if (!screen || !stepUntil([&] { return !screen->getSalesTable()->isShowInPending(); })) return nullptr;
        m_engine.stepFrame();
        return screen;
    }

    static MysteryGoodsItem* rowAt(MysteryMallLayer* screen, unsigned int index)
    {
        CUITableViewCell* cell = screen->getSalesTable()->cellAtIndex(index);
        return cell ? dynamic_cast<MysteryGoodsItem*>(cell->getFirstChild()) : nullptr;
    }
    static MysteryGoodsDetails* detailsOver(MysteryMallLayer* screen)
    {
        for (engine::Node* child : screen->getChildren()) {
            if (auto* details = dynamic_cast<MysteryGoodsDetails*>(child)) return details;
        }
        return nullptr;
    }
    // The details pop-up a touch on the row's picture opens, once it takes touches; null when
    // none opens.
    MysteryGoodsDetails* openDetails(MysteryMallLayer* screen, unsigned int row)
    {
        MysteryGoodsItem* item = rowAt(screen, row);
        if (!item) return nullptr;
        tap(member<engine::Sprite>(item, "m_Sprite"));
        MysteryGoodsDetails* details = detailsOver(screen);
        if (details) m_engine.stepFrames(2);
        return details;
    }

    // Runs the press and waits until the server has a new request and the overlay has gone with
    // its reply, without letting the clock run.
    void pressAndAwaitReply(const std::function<void()>& press)
    {
        const std::size_t before = server().requestCount();
        press();
        ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return server().requestCount() > before && !loadingShown(); }));
        m_engine.stepFrame();
    }
    static bool loadingShown() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag); }

    static std::string labelText(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label ? label->getString() : "(no label " + std::string(name) + ")";
    }
    static std::string pictureOf(const engine::Sprite* sprite) { return testsupport::packagePictureOf(sprite); }
    static std::vector<std::string> toastsOver(engine::Node* parent) { return testsupport::toastsOver(parent); }

private:
    struct RepliesByType {
        std::mutex mutex;
        std::map<int, std::string> bytes;
    };
    std::shared_ptr<RepliesByType> m_byType = std::make_shared<RepliesByType>();
};
