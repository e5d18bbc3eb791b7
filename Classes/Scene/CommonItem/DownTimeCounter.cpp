/*
 * Lowers the time left in the first online gift's record once a second and shows it on a borrowed
 * label. Starting either shows the ready state at once or schedules the tick, and the tick ends
 * itself when the time is up or the gift is gone. Host, label and button are plain pointers, so
 * they must outlive the counter's use of them.
 */
#include "Scene/CommonItem/DownTimeCounter.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/StringUtil.h"
#include "Data/ActivityGiftData.h"
#include "Data/GameDataManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

namespace {

// Looked up afresh on every start and tick instead of being kept, so a record that has been
// replaced or removed is noticed.
ActivityGiftItem* onlineGift()
{
    return GameDataManager::shareManager()->getActivityGiftData()->getOnlineGiftAt(0);
}

} // namespace

DownTimeCounter* DownTimeCounter::create(engine::Node* host, engine::Label* label, engine::ControlButton* button)
{
    return engine::createAutoreleased<DownTimeCounter>(host, label, button);
}

bool DownTimeCounter::init(engine::Node* host, engine::Label* label, engine::ControlButton* button)
{
    if (!engine::Node::init()) return false;
    m_Host = host;
    m_Label = label;
    m_Button = button;
    m_ReadyText = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("Ke_Ling_Qu");
    return true;
}

void DownTimeCounter::downTimeCounterBegin()
{
    const ActivityGiftItem* gift = onlineGift();
    if (!gift) return;
    // This path schedules nothing, since there is no time left to count.
    if (gift->deadLine <= kTickMs) {
        showReady();
        return;
    }
    std::string text;
    StringUtil::getDownTimeString(gift->deadLine, text);
    if (m_Label) m_Label->setString(text.c_str());
    schedule(engine::scheduleSelector(&DownTimeCounter::downTimeCounterEnd), kTickSeconds);
}

void DownTimeCounter::downTimeCounterEnd(float)
{
    ActivityGiftItem* gift = onlineGift();
    if (!gift) {
        stopCounter();
        return;
    }
    // Starting at 3500, the ticks leave 2500, 1500 and 500; the first two are shown as time, the
    // third brings the ready state.
    gift->deadLine -= kTickMs;
    if (gift->deadLine > kTickMs) {
        std::string text;
        StringUtil::getDownTimeString(gift->deadLine, text);
        if (m_Label) m_Label->setString(text.c_str());
        return;
    }
    showReady();
    stopCounter();
}

void DownTimeCounter::stopCounter()
{
    unschedule(engine::scheduleSelector(&DownTimeCounter::downTimeCounterEnd));
}

void DownTimeCounter::showReady()
{
    if (m_Host) {
        // An earlier mark goes first, so reaching the ready state again does not stack a second
        // one.
        m_Host->removeChildByTag(kReadyTag);
        if (engine::Node* mark = LayoutLoader::loadLayoutToNode(kReadyAnimation)) {
            mark->setAnchorPoint(m_Host->getAnchorPoint());
            mark->setPosition(m_Host->getPosition());
            m_Host->addChild(mark, kReadyTag, kReadyTag);
        }
    }
    // With a button, it takes the label's place; without one, the label itself carries the ready
    // text.
    if (m_Button) {
        m_Button->setVisible(true);
        if (m_Label) m_Label->setVisible(false);
    } else if (m_Label) {
        m_Label->setString(m_ReadyText.c_str());
    }
}
