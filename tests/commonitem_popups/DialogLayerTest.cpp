#include "support/ScreenFixture.h"

#include "Scene/CommonItem/DialogLayer.h"

#include "engine/scene/Director.h"

#include <gtest/gtest.h>

namespace {

using DialogLayerTest = testsupport::ScreenFixture;

TEST_F(DialogLayerTest, ADialogSlidesInByTheWindowsHeightAndOutOfItsParent)
{
    const float height = engine::Director::instance().getWinSize().height;
    DialogLayer* dialog = DialogLayer::create();
    dialog->setPosition(engine::Point(0, height));
    scene()->addChild(dialog);
    dialog->showIn();
    m_engine.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(0.0f, dialog->getPosition().y);
    dialog->retain();
    dialog->showOut();
    m_engine.stepSeconds(0.1);
    EXPECT_EQ(scene(), dialog->getParent());
    m_engine.stepSeconds(0.2);
    EXPECT_EQ(nullptr, dialog->getParent());
    EXPECT_FLOAT_EQ(-height, dialog->getPosition().y);
    dialog->release();
}

} // namespace
