#include "support/ScreenFixture.h"

#include "AppShell/ScenesManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/LoadingLayer.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/PopupReplyViews.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"

#include "engine/scene/Scene.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MessageBoxesTest : public testsupport::ScreenFixture {
protected:
    static engine::Label* question(YesNoBox* box) { return member<engine::Label>(box, "m_Question"); }
    static engine::ControlButton* confirm(YesNoBox* box) { return member<engine::ControlButton>(box, "m_Confirm"); }
    static engine::ControlButton* cancel(YesNoBox* box) { return member<engine::ControlButton>(box, "m_Cancel"); }

    ScenesManager* m_manager = ScenesManager::shareManage();
};

TEST_F(MessageBoxesTest, TheMessageBoxReadsWithItsWidgetsAndAnEmptyWrappingMessage)
{
    WindowsTips* box = WindowsTipsNodeLoader::load();
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, box->getTitle());
    ASSERT_NE(nullptr, box->getMessageLabel());
    ASSERT_NE(nullptr, box->getSureButton());
    ASSERT_NE(nullptr, box->getBackground());
    EXPECT_EQ(WindowsTips::kTypeNone, box->getType());
    engine::Label* message = box->getMessageLabel();
    EXPECT_EQ("", message->getString());
    EXPECT_EQ(engine::Size(300, 81), message->getDimensions());
    EXPECT_EQ(engine::TextAlignment::Center, message->getHorizontalAlignment());

    box->setMessage("网络连接失败，请检查您的网络设置后重新登录游戏，如果问题依然存在请联系客服");
    EXPECT_GT(message->getLayout().getLines().size(), 1u);
    for (const auto& line : message->getLayout().getLines()) EXPECT_LE(line.width, 300.0f);
}

TEST_F(MessageBoxesTest, TheConfirmButtonIsLiftedAndClosesItsOwnBox)
{
    WindowsTips* first = show(WindowsTipsNodeLoader::load());
    WindowsTips* second = show(WindowsTipsNodeLoader::load());
    EXPECT_EQ(-129, first->getTouchPriority());
    EXPECT_EQ(-139, second->getTouchPriority());
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    EXPECT_EQ(-132, dispatcher.getPriority(first->getSureButton()));
    EXPECT_EQ(-142, dispatcher.getPriority(second->getSureButton()));

    // Both buttons lie at the same place: the newer box takes the tap.
    tap(second->getSureButton());
    EXPECT_EQ(nullptr, second->getParent());
    EXPECT_EQ(scene(), first->getParent());
    EXPECT_EQ(1, m_manager->getSubLayerCount());
    tap(first->getSureButton());
    EXPECT_EQ(nullptr, first->getParent());
    EXPECT_EQ(0, m_manager->getSubLayerCount());
}

TEST_F(MessageBoxesTest, ANewBackgroundMovesTheTitleToItsTopEdge)
{
    WindowsTips* box = WindowsTipsNodeLoader::load();
    ASSERT_NE(nullptr, box);
    box->setBackGround("Texture/NEW/UI_0041.png");
    engine::NineSliceSprite* background = box->getBackground();
    const float top = background->getPosition().y + background->getContentSize().height / 2;
    EXPECT_FLOAT_EQ(top - box->getTitle()->getContentSize().height, box->getTitle()->getPosition().y);
    box->setBackGround("Texture/NEW/missing.png");

    box->setBtnBackGround("Texture/NEW/UI_0041.png");
    engine::ControlButton* button = box->getSureButton();
    for (unsigned int state : {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled}) {
        ASSERT_NE(nullptr, button->getBackgroundSpriteForState(state));
        EXPECT_FLOAT_EQ(60.0f, button->getBackgroundSpriteForState(state)->getOriginalSize().width);
    }
}

TEST_F(MessageBoxesTest, TheConfirmBoxClearsItsQuestionAndKeepsItForAnEmptyOne)
{
    YesNoBox* box = YesNoBoxNodeLoader::load();
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, confirm(box));
    ASSERT_NE(nullptr, cancel(box));
    EXPECT_EQ("", question(box)->getString());
    EXPECT_EQ(YesNoBox::kNoAction, box->getRequestCmd());
    box->setQuestion("");
    EXPECT_EQ("", question(box)->getString());
    box->setQuestion("确定要退出公会吗？");
    box->setQuestion("");
    EXPECT_EQ("确定要退出公会吗？", question(box)->getString());
}

TEST_F(MessageBoxesTest, ConfirmWithoutAnActionAndCancelOnlyClose)
{
    for (int code : {0, 5, 34}) {
        SCOPED_TRACE(code);
        YesNoBox* box = show(YesNoBoxNodeLoader::load());
        box->setRequestCmd(static_cast<YesNoBox::YesNoBoxEnum>(code));
        EXPECT_EQ(-132, engine::TouchDispatcher::instance().getPriority(confirm(box)));
        EXPECT_EQ(-132, engine::TouchDispatcher::instance().getPriority(cancel(box)));
        tap(confirm(box));
        EXPECT_EQ(0, m_manager->getSubLayerCount());
        m_engine.stepFrame();
    }
    YesNoBox* box = show(YesNoBoxNodeLoader::load());
    box->setRequestCmd(YesNoBox::kLevelPackDownload);
    tap(cancel(box));
    EXPECT_EQ(0, m_manager->getSubLayerCount());
}

TEST_F(MessageBoxesTest, TheConfirmBoxGivesBackTheReplySlotAndShowsAFailure)
{
    HttpConnector* connector = HttpConnectManager::shareConnectManager()->getHttpConnector();
    YesNoBox* box = show(YesNoBoxNodeLoader::load());
    connector->setHttpDelegate(box);
    m_manager->showLoading("");
    box->onExecuteHttpError(-2, "服务器繁忙");
    EXPECT_EQ(nullptr, m_manager->getSubLayerByTag(ScenesManager::kLoadingTag));
    WindowsTips* tips = dynamic_cast<WindowsTips*>(scene()->getChildren().back());
    ASSERT_NE(nullptr, tips);
    EXPECT_EQ("服务器繁忙", tips->getMessageLabel()->getString());

    m_manager->removeSubLayer(box);
    EXPECT_EQ(nullptr, connector->getHttpDelegate());
}

TEST_F(MessageBoxesTest, TheReplyHandlingOpensThePopUpsThroughTheNavigator)
{
    PopupReplyViews& views = PopupReplyViews::instance();
    m_manager->showLoading("");
    views.dimissLoading();
    EXPECT_EQ(0, m_manager->getSubLayerCount());

    views.showReloginBox("请重新登录");
    WindowsTips* relogin = dynamic_cast<WindowsTips*>(m_manager->getSubLayerByTag(engine::Node::kNoTag));
    ASSERT_NE(nullptr, relogin);
    EXPECT_EQ(WindowsTips::kTypeChannelLogin, relogin->getType());
    EXPECT_EQ("请重新登录", relogin->getMessageLabel()->getString());

    views.showResourcePackBox("需要下载完整资源包");
    YesNoBox* pack = dynamic_cast<YesNoBox*>(scene()->getChildren().back());
    ASSERT_NE(nullptr, pack);
    EXPECT_EQ(YesNoBox::kLevelPackDownload, pack->getRequestCmd());
    EXPECT_EQ("需要下载完整资源包", question(pack)->getString());
    EXPECT_EQ(2, m_manager->getSubLayerCount());

    views.showPopMessage("领取成功");
    PopTipsView* toast = dynamic_cast<PopTipsView*>(scene()->getChildren().back());
    ASSERT_NE(nullptr, toast);
    EXPECT_EQ("领取成功", toast->getTextLabel()->getString());
}

} // namespace
