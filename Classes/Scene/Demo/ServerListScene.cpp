/*
 * Shows the entries of a property list as rows of a table and makes the touched row's URL the host
 * URL. Initialisation reads the entries into m_hosts before the table is filled, because the data
 * source methods take the row count and the names from that vector. A row's index is also its
 * entry's index, so a touch finds its URL directly and then hands over to the splash.
 */
#if GAME_DEVELOPER_TOOLS

#include "Scene/Demo/ServerListScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Scene/Demo/ReusedCellLabel.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/io/PropertyList.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"

namespace {

const engine::Size kTableSize(300.0f, 400.0f);
const engine::Size kCellSize(280.0f, 100.0f);
// Centres the table in the 480 by 720 window: its corner stands at (90, 160).
const engine::Point kTablePlace((480.0f - 300.0f) / 2.0f, (720.0f - 400.0f) / 2.0f);
constexpr float kWindowWidth = 480.0f;
constexpr float kWindowHeight = 720.0f;

} // namespace

ServerListScene* ServerListScene::create()
{
    return engine::createAutoreleased<ServerListScene>();
}

bool ServerListScene::init()
{
    if (!engine::Scene::init()) return false;
    readHostTable();
    addChild(engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255), kWindowWidth, kWindowHeight));
    engine::ColorLayer* frame =
        engine::ColorLayer::create(engine::Color4B(166, 166, 166, 255), kTableSize.width, kTableSize.height);
    frame->setAnchorPoint(engine::Point(0.0f, 0.0f));
    frame->setPosition(kTablePlace);
    // Added before the table, so that the grey frame is drawn behind the rows.
    addChild(frame);
    m_table = CUITableView::create(this, kTableSize);
    if (!m_table) return false;
    m_table->setDelegate(this);
    m_table->setDirection(kCUIScrollViewDirectionVertical);
    m_table->setPosition(kTablePlace);
    m_table->reloadData();
    addChild(m_table);
    return true;
}

void ServerListScene::readHostTable()
{
    engine::Dictionary* table = engine::PropertyList::readDictionary(kHostTable);
    // Without a readable list the scene still opens, with no rows.
    if (!table) return;
    for (const std::string& name : table->allKeys()) {
        auto* url = dynamic_cast<engine::String*>(table->objectForKey(name));
        if (!url) {
            engine::logTagged(engine::LogPriority::Warn, engine::kGameLogTag, "%s: %s has no URL text", kHostTable,
                              name.c_str());
            continue;
        }
        m_hosts.emplace_back(name, url->value());
    }
}

unsigned int ServerListScene::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_hosts.size());
}

engine::Size ServerListScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kCellSize;
}

CUITableViewCell* ServerListScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const char* name = idx < m_hosts.size() ? m_hosts[idx].first.c_str() : "";
    if (CUITableViewCell* reused = table->dequeueCell()) {
        setReusedCellLabel(reused, name);
        return reused;
    }
    CUITableViewCell* cell = CUITableViewCell::create();
    engine::ColorLayer* plate = engine::ColorLayer::create(engine::Color4B(255, 255, 255, 255), kCellSize.width - 6.0f,
                                                           kCellSize.height - 10.0f);
    plate->setPosition(engine::Point(13.0f, 5.0f));
    // The plate goes in before the label, since setReusedCellLabel expects the label at child
    // index 1.
    cell->addChild(plate);
    engine::Label* label = engine::Label::create(name, "Arial", 24.0f);
    label->setColor(engine::Color3B(0, 0, 0));
    label->setPosition(engine::Point(kCellSize.width / 2.0f, kCellSize.height / 2.0f));
    cell->addChild(label);
    return cell;
}

void ServerListScene::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    const unsigned int idx = cell->getIdx();
    if (idx >= m_hosts.size()) return;
    engine::log("[ServerListScene] chosen: %s", m_hosts[idx].first.c_str());
    // The host is set before the splash appears, so that the login it starts already uses the
    // chosen endpoint.
    GameDataManager::shareManager()->getDataInfo()->setHostUrl(m_hosts[idx].second);
    // The splash replaces this scene.
    ScenesManager::shareManage()->showLoginSplash();
}

#endif
