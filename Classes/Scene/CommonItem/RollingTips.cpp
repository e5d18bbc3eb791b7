/*
 * Runs the marquee as a loop over the header's announcement list, whose last entry is the one on
 * show. rollingTipsBegin starts the first pass; each pass ends in rollingTipsEnd, which retires or
 * requeues the shown message and starts the next. The list belongs to the header and may change
 * during a pass, so a copy of the shown message is kept for comparison.
 */
#include "Scene/CommonItem/RollingTips.h"

#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"
#include "Data/HeaderData.h"
#include "Scene/UI/CUIMultiLabel.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/Sequence.h"

namespace {

// Indexed by code minus one, so code 5 is (255, 127, 0). The length must match the upper bound of
// 8 tested in fillLabel.
const engine::Color3B kCodeColours[] = {
    engine::Color3B(255, 255, 255), engine::Color3B(0, 255, 0),     engine::Color3B(0, 0, 255),
    engine::Color3B(255, 255, 0),   engine::Color3B(255, 127, 0),   engine::Color3B(255, 0, 0),
    engine::Color3B(255, 111, 207), engine::Color3B(128, 0, 255),
};
constexpr int kDefaultCode = 1;

bool sameMessage(const AnnouncementMsg& a, const AnnouncementMsg& b)
{
    if (a.isSys != b.isSys || a.parts.size() != b.parts.size()) return false;
    for (std::size_t i = 0; i < a.parts.size(); ++i) {
        if (a.parts[i].content != b.parts[i].content || a.parts[i].color != b.parts[i].color) return false;
    }
    return true;
}

// Codes 1 to 8 have their colour; any other code keeps the colour of the piece before it (white
// for a first piece).
void fillLabel(CUIMultiLabel& label, const AnnouncementMsg& message)
{
    engine::Color3B colour = kCodeColours[kDefaultCode - 1];
    for (const AnnouncementMsgPart& part : message.parts) {
        // Pieces with codes 2, 0 and 6 come out green, green and red.
        if (part.color >= 1 && part.color <= 8) colour = kCodeColours[part.color - 1];
        label.addLabel(part.content.c_str(), colour);
    }
}

} // namespace

RollingTips* RollingTips::create(int startX, HeaderData* header)
{
    return engine::createAutoreleased<RollingTips>(startX, header);
}

bool RollingTips::init(int startX, HeaderData* header)
{
    // The passes use the header without a test, so a null one is refused here.
    if (!header) return false;
    engine::assignRetained(m_TipsLabel, CUIMultiLabel::create());
    if (!m_TipsLabel) return false;
    m_TipsLabel->setPosition(engine::Point(0.0f, 0.0f));
    m_TipsLabel->setZOrder(kLabelZOrder);
    m_StartX = startX;
    m_Header = header;
    return true;
}

RollingTips::~RollingTips()
{
    engine::assignRetained(m_TipsLabel, static_cast<CUIMultiLabel*>(nullptr));
}

void RollingTips::rollingTipsBegin()
{
    // showLastMessage reads the back of the list, which is undefined for an empty one.
    addDefaultMessageWhenEmpty();
    showLastMessage();
}

void RollingTips::rollingTipsEnd()
{
    std::deque<AnnouncementMsg>& messages = m_Header->headerAnnouncements;
    // The shown message leaves the end of the list: a player's goes for good, a system one goes
    // to the front to take its turn again. A message a newer header put at the end is still to show.
    if (!messages.empty() && sameMessage(messages.back(), m_Shown)) {
        AnnouncementMsg shown = std::move(messages.back());
        messages.pop_back();
        // With S1, S2 and a player's P in the list, P shows and goes, then S2 and S1 take turns.
        if (shown.isSys) messages.push_front(std::move(shown));
    }
    addDefaultMessageWhenEmpty();
    // fillLabel only adds pieces, so the old ones must go first.
    m_TipsLabel->cleanAllLabels();
    showLastMessage();
}

void RollingTips::addDefaultMessageWhenEmpty()
{
    if (!m_Header->headerAnnouncements.empty()) return;
    AnnouncementMsg message;
    AnnouncementMsgPart part;
    part.content = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("ScrollTips");
    part.color = kDefaultCode;
    message.parts.push_back(part);
    message.isSys = true;
    m_Header->headerAnnouncements.push_back(message);
    m_Header->systemAnnouncementCount = 1;
}

void RollingTips::showLastMessage()
{
    m_Shown = m_Header->headerAnnouncements.back();
    fillLabel(*m_TipsLabel, m_Shown);
    // Measured after filling, since the pass ends at minus this width. From 400, a row 300 wide
    // covers 700 in the fixed 8 s, so longer messages move faster.
    const float width = m_TipsLabel->getContentSize().width;
    m_TipsLabel->runAction(engine::Sequence::create({
        engine::Place::create(engine::Point(static_cast<float>(m_StartX), 0.0f)),
        engine::MoveTo::create(kPassSeconds, engine::Point(-width, 0.0f)),
        engine::CallFunc::create(this, engine::callFuncSelector(&RollingTips::rollingTipsEnd)),
    }));
}
