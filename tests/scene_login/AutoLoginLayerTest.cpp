/*
 * Checks the enter-game layer by showing it through the navigator, tapping its parts and reading
 * what comes of it. A test first prepares stored account, zones, player and replies, then shows
 * the layer, since the labels are judged by the data in place at that moment. Taps start a request
 * or a host call; stepping the engine brings the answer in, and one more frame lets popups or a
 * new scene appear. Results are read from the layer's own widgets, the requests that reached the
 * server and what the navigator then holds.
 */
#include "LoginFixture.h"

#include "support/GameReplies.h"

#include "Data/PreLoginData.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Login/AutoLoginLayer.h"
#include "Scene/Login/ZoneListLayer.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "HeroService.pb.h"
#include "requestheader.pb.h"

#include <string>
#include <vector>

namespace {

class AutoLoginLayerTest : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        loggedIn();
        // Enter on an unverified account opens the invite dialog instead of asking for the main
        // screen, so the flag has to be set before a test taps it.
        player()->verified = true;
    }

    // The layer as the navigator shows it after a login.
    AutoLoginLayer* showLayer()
    {
        navigator()->showAutoLoginLayer();
        // The layer is looked up one frame after the navigator was asked. The lookup gives null if
        // another layer stands on the login background, which is why callers check the pointer
        // first.
        m_engine.stepFrame();
        return shownOnLoginBackground<AutoLoginLayer>();
    }
    static std::string label(AutoLoginLayer* layer, const char* name)
    {
        return member<engine::Label>(layer, name)->getString();
    }
    static std::string badgeOf(AutoLoginLayer* layer)
    {
        // The badge is compared by the name of its picture, such as "ZT_XinFu.png", so a test can
        // tell which status was chosen.
        return pictureOf(member<engine::Sprite>(layer, "m_StatusSprite"));
    }
    // Collects the texts of the toasts among the direct children, in child order; deeper nodes are
    // not searched. Comparing the whole vector with one text therefore also proves that no second
    // toast was shown.
    static std::vector<std::string> toasts(engine::Node* parent)
    {
        std::vector<std::string> texts;
        for (engine::Node* child : parent->getChildren()) {
            if (auto* toast = dynamic_cast<PopTipsView*>(child)) texts.push_back(toast->getTextLabel()->getString());
        }
        return texts;
    }
    // The last request of the command, envelope and all.
    const testsupport::GameRequest* lastEnvelope(int command)
    {
        // Kept in the member because the returned pointer points into this list; a local list
        // would be gone at return. The next call replaces the list and makes an earlier pointer
        // stale.
        m_requests = server().requests();
        // Walked from the back, so of two requests with the same command the newer one is found.
        // Null means that the command was not sent.
        for (auto request = m_requests.rbegin(); request != m_requests.rend(); ++request) {
            if (request->command() == command) return &*request;
        }
        return nullptr;
    }

    // Owns what lastEnvelope() returns a pointer to, up to its next call.
    std::vector<testsupport::GameRequest> m_requests;
};

TEST_F(AutoLoginLayerTest, TheLabelsShowTheStoredAccountTheVersionAndTheFirstStatusOfTheLastZone)
{
    UserData::saveAccountData("stored-player", "stored-token", "10010", "o", "s");
    GameDataManager::shareManager()->getPreLoginData()->versionControl->currentVersionName = "1.0.5";
    // The second list holds the last zones. Two zones and two statuses make the choice visible:
    // zone 3 with NEW comes first, so "三区" and its badge are expected, while reading from the end
    // would give "四区" or the badge of HOT.
    ASSERT_NO_FATAL_FAILURE(haveZones({}, {{3, "三区", {LoginEnum_ZoneStatusType_NEW, LoginEnum_ZoneStatusType_HOT}},
                                           {4, "四区", {LoginEnum_ZoneStatusType_HOT}}}));
    AutoLoginLayer* layer = showLayer();
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(engine::Point(240, 0), layer->getPosition());
    EXPECT_EQ(layer, navigator()->getAutoLoginLayer());
    // By the time the layer is up, the stored account stands in the player record as well as in
    // the label.
    EXPECT_EQ("stored-player", player()->account);
    auto* account = member<engine::Label>(layer, "m_Account");
    EXPECT_EQ("stored-player", account->getString());
    EXPECT_EQ("helvetica", account->getFontName());
    EXPECT_FLOAT_EQ(18.0f, account->getFontSize());
    EXPECT_EQ(engine::Color3B(255, 255, 255), account->getColor());
    EXPECT_EQ("1.0.5", label(layer, "m_VersionName"));
    EXPECT_EQ("三区", label(layer, "m_AreaName"));
    EXPECT_EQ("ZT_XinFu.png", badgeOf(layer));
}

TEST_F(AutoLoginLayerTest, WithoutALastZoneOrStoredAccountTheLayoutsOwnNameAndBadgeStay)
{
    // A zone in the general list must not stand in for a missing last zone: neither its name "一区"
    // nor its HOT status may reach the labels.
    ASSERT_NO_FATAL_FAILURE(haveZones({{1, "一区", {LoginEnum_ZoneStatusType_HOT}}}, {}));
    AutoLoginLayer* layer = showLayer();
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ("player", label(layer, "m_Account"));
    EXPECT_EQ("选择服务器", label(layer, "m_AreaName"));
    EXPECT_EQ("ZT_TuiJian.png", badgeOf(layer));

    // A last zone without statuses names the zone and keeps the badge.
    ASSERT_NO_FATAL_FAILURE(haveZones({}, {{2, "二区", {}}}));
    layer = showLayer();
    EXPECT_EQ("二区", label(layer, "m_AreaName"));
    EXPECT_EQ("ZT_TuiJian.png", badgeOf(layer));
}

TEST_F(AutoLoginLayerTest, TheZoneAreaAsksForTheZoneListAndTheAccountAreaOpensTheLoginViewOneAtATime)
{
    // A refusal that changes nothing on the screen.
    replyWith(RequestEnum_Command_Login, loginReply(LoginEnum_LoginResulttType_REGISTER_ACCOUNT_EXIST));
    AutoLoginLayer* layer = showLayer();
    ASSERT_NE(nullptr, layer);
    // hostCalls() hands out the calls made since it was last read. This read drops those from
    // showing the layer, so the checks below see just what the taps cause.
    hostCalls();

    tap(member<engine::Sprite>(layer, "m_ZoneSprite"));
    // Loading and the pending state are set by the tap itself, before a frame is stepped; the
    // request is answered later.
    EXPECT_TRUE(loading());
    EXPECT_EQ(AutoLoginLayer::kPendingZoneList, layer->getPending());
    ASSERT_TRUE(stepUntilAnswered());
    const LoginRequest request = lastRequest<LoginRequest>(RequestEnum_Command_Login);
    EXPECT_EQ(LoginEnum_LoginRequestType_GET_ZONE_LIST, request.requesttype());
    EXPECT_EQ("10086", request.userid());
    EXPECT_EQ("token-1", request.token());
    EXPECT_TRUE(hostCalls().empty());

    tap(member<engine::NineSliceSprite>(layer, "m_AccountSprite"));
    EXPECT_FALSE(loading());
    EXPECT_EQ((std::vector<std::string>{"showLoginView"}), hostCalls());
    // The count still stands at the one zone list request, so the account area went to the host
    // and not to the server.
    EXPECT_EQ(1u, server().requestCount());

    // Where the areas overlap the zone area alone acts.
    auto* accountArea = member<engine::NineSliceSprite>(layer, "m_AccountSprite");
    // Put on the zone sprite's position so that a single tap falls into both areas. A second
    // request without a host call shows which one took it.
    accountArea->setPosition(member<engine::Sprite>(layer, "m_ZoneSprite")->getPosition());
    tap(accountArea);
    ASSERT_TRUE(stepUntilAnswered());
    EXPECT_EQ(2u, server().requestCount());
    EXPECT_TRUE(hostCalls().empty());
}

// Runs the results through one table. A success opens the list and saves the account, some
// refusals bring a message box, and the others leave the screen as it was.
TEST_F(AutoLoginLayerTest, EachZoneListResultOpensTheListTellsTheRefusalOrChangesNothing)
{
    struct Case {
        LoginEnum_LoginResulttType result;
        bool listOpens;
        const char* message; // null: no message box
    };
    const std::vector<Case> cases = {
        {LoginEnum_LoginResulttType_SUCCESS, true, nullptr},
        {LoginEnum_LoginResulttType_FAIL, false, "登录失败!"},
        {LoginEnum_LoginResulttType_REGISTER_ACCOUNT_EXIST, false, nullptr},
        {LoginEnum_LoginResulttType_LOGIN_ACCOUNT_NOT_EXIST, false, "账户不存在!"},
        {LoginEnum_LoginResulttType_LOGIN_PASSWORD_NOT_CORRECT, false, nullptr},
        {LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW, false, nullptr},
        {LoginEnum_LoginResulttType_ACCOUNT_ILLEGAL, false, "登录失败!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // The stored record is overwritten in each round; otherwise what the success round saved
        // would still be there when the refusals are checked.
        UserData::saveAccountData("", "", "", "", "");
        // The reply carries zones whatever the result, so a refusal has to be recognised by its
        // result and not by missing data. The success round shows two cells, the length of the
        // first list; the last zone adds none.
        replyWith(RequestEnum_Command_Login,
                  loginReply(c.result, {{1, "一区", {}}, {2, "二区", {}}}, {{1, "一区", {}}}));
        AutoLoginLayer* layer = showLayer();
        ASSERT_NE(nullptr, layer);
        tap(member<engine::Sprite>(layer, "m_ZoneSprite"));
        ASSERT_TRUE(stepUntilAnswered());
        m_engine.stepFrame();
        ZoneListLayer* zones = topPopup<ZoneListLayer>();
        EXPECT_EQ(c.listOpens, zones != nullptr);
        if (zones) {
            EXPECT_EQ(engine::Point(240, 0), zones->getPosition());
            EXPECT_EQ(2u, zones->numberOfCellsInTableView(zones->getTableView()));
        }
        // Same order as the arguments of saveAccountData: account, token, user id, oid, sid.
        const std::vector<std::string> saved = {"player", "token-1", "10086", "oid-1", "sid-1"};
        const std::vector<std::string> none = {"", "", "", "", ""};
        EXPECT_EQ(c.listOpens ? saved : none, storedAccount());
        WindowsTips* box = topPopup<WindowsTips>();
        // Compares presence in both directions: a box that is missing fails, and so does one that
        // a silent result should not bring.
        ASSERT_EQ(c.message != nullptr, box != nullptr);
        if (box) {
            EXPECT_EQ(c.message, box->getMessageLabel()->getString());
        }
        // Holds for success too: the list opens as a popup and the layer stays on the background
        // beneath it.
        EXPECT_EQ(layer, shownOnLoginBackground<AutoLoginLayer>());
    }
}

TEST_F(AutoLoginLayerTest, EnterWithoutATokenTellsThePlayerAndSendsNothing)
{
    // Cleared after the fixture's login and before the layer is shown, so the tap on Enter meets a
    // logged-in player whose token is gone.
    player()->token.clear();
    AutoLoginLayer* layer = showLayer();
    ASSERT_NE(nullptr, layer);
    tap(member<engine::ControlButton>(layer, "m_Enter"));
    // Three frames give a request time to go out, so the zero count below is not just a matter of
    // reading too early.
    m_engine.stepFrames(3);
    EXPECT_EQ(std::vector<std::string>{"尚未登陆"}, toasts(layer));
    EXPECT_FALSE(loading());
    EXPECT_EQ(0u, server().requestCount());
}

TEST_F(AutoLoginLayerTest, EnterAsksForTheMainScreensPartnersAndTheirReplyOpensTheMainScreen)
{
    HeroResponse partners;
    partners.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_IndexListHero);
    partners.set_result(HeroEnum_HeroResulttType_SUCCESS);
    partners.mutable_rolebuf()->set_userid("10086");
    // Serves as the marker of this test: isBindedAccount turns true in the player record once the
    // reply has been taken, and stays false while it is ignored.
    partners.mutable_rolebuf()->set_isbindedaccount(true);
    // First the partners come under the login service's header: they are not taken.
    replyWithBytes(RequestEnum_Command_Hero,
                   testsupport::okReply(RequestEnum_Command_Login, testsupport::contentOf(partners)));
    AutoLoginLayer* layer = showLayer();
    ASSERT_NE(nullptr, layer);
    tap(member<engine::ControlButton>(layer, "m_Enter"));
    EXPECT_TRUE(loading());
    EXPECT_EQ(AutoLoginLayer::kPendingEnterGame, layer->getPending());
    ASSERT_TRUE(stepUntilAnswered());
    EXPECT_FALSE(player()->isBindedAccount);
    EXPECT_EQ(layer, shownOnLoginBackground<AutoLoginLayer>());
    // The whole envelope is fetched here, since needuerinfo stands in the header and not in the
    // content that lastRequest() would parse.
    const testsupport::GameRequest* request = lastEnvelope(RequestEnum_Command_Hero);
    ASSERT_NE(nullptr, request);
    EXPECT_TRUE(request->envelope.header().needuerinfo());
    HeroRequest hero;
    ASSERT_TRUE(hero.ParseFromString(request->content()));
    EXPECT_EQ(HeroEnum_HeroRequestType_IndexListHero, hero.requesttype());

    // The same partners now come under the hero service's own header, so the header alone makes
    // the difference. The second tap also shows that an ignored reply does not block another try.
    replyWithBytes(RequestEnum_Command_Hero,
                   testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(partners)));
    tap(member<engine::ControlButton>(layer, "m_Enter"));
    ASSERT_TRUE(stepUntilAnswered());
    EXPECT_TRUE(player()->isBindedAccount);
    // The player record is filled with the reply, but the main scene is looked for a frame later;
    // by then the navigator has dropped its pointer to this layer.
    m_engine.stepFrame();
    EXPECT_NE(nullptr, navigator()->getGameMainScene());
    EXPECT_EQ(nullptr, navigator()->getAutoLoginLayer());
}

TEST_F(AutoLoginLayerTest, AFailureIsShownAndALeavingLayerForgetsOnlyItself)
{
    serverFails();
    AutoLoginLayer* first = showLayer();
    ASSERT_NE(nullptr, first);
    tap(member<engine::Sprite>(first, "m_ZoneSprite"));
    ASSERT_TRUE(stepUntilAnswered());
    EXPECT_TRUE(failureShown());

    // A new layer replaces the first, which leaves after it was shown.
    AutoLoginLayer* second = showLayer();
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first, second);
    // The first layer's leaving must not clear the navigator's pointer, which by now belongs to
    // the second. Clearing it without comparing would give null here.
    EXPECT_EQ(second, navigator()->getAutoLoginLayer());
    // An empty scene makes the second layer leave as well, and this time the pointer is its own
    // and becomes null.
    m_engine.runScene(engine::Scene::create());
    EXPECT_EQ(nullptr, navigator()->getAutoLoginLayer());
}

} // namespace
