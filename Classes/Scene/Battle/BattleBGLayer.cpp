/*
 * Builds the battle's bottom layer and holds the geometry of the places the cards stand on.
 * Loading reads the layout, whose custom properties reach assignCustomProperty and fill place 1 of
 * each side, the gaps and the start point. After that the loader looks up the scene's background
 * name in the action table and adds the picture as a child. A missing or refused name still gives
 * a usable layer, just without a picture. The other places are worked out by derivePlaces, which
 * touches no layer and leaves storing its result to the caller.
 */
#include "Scene/Battle/BattleBGLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "Data/BattleField.h"
#include "Data/GameDataManager.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutPropertyValue.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace {

constexpr const char* kBackgroundFolder = "Part/";

} // namespace

BattleBGLayer* BattleBGLayer::create()
{
    return engine::createAutoreleased<BattleBGLayer>();
}

// With a first place at (10, 300) of 100 x 150 and gaps of 20 and 30, places 2 and 3 start at x
// 130 and 250. Place 4 is back at x 10, with y 120 for the player (300 - 150 - 30) or 480 for the
// enemy (300 + 150 + 30).
BattleBGLayer::Places BattleBGLayer::derivePlaces(const engine::Rect& first, int offX, int offY, bool isPlayer)
{
    Places places{};
    const float x = first.origin.x;
    const float y = first.origin.y;
    const float w = first.size.width;
    const float h = first.size.height;
    const float secondRow = isPlayer ? y - h - static_cast<float>(offY) : y + h + static_cast<float>(offY);
    for (int i = 1; i <= kPlaceCount; ++i) {
        // Places 1-3 and 4-6 both map to columns 0-2, so place 5 stands in line with place 2.
        const int column = i <= 3 ? i - 1 : i - 4;
        places[i - 1] = engine::Rect(x + (w + static_cast<float>(offX)) * static_cast<float>(column), i <= 3 ? y : secondRow, w, h);
    }
    return places;
}

void BattleBGLayer::onEnter()
{
    engine::Layer::onEnter();
    engine::log("[BattleBGLayer] onEnter~~");
}

void BattleBGLayer::onExit()
{
    unscheduleAllSelectors();
    engine::log("[BattleBGLayer] onExit~~");
    engine::Layer::onExit();
}

// Returns true only for a property that was stored; another target or an unknown name changes
// nothing. The name must not be null, as it is turned into a std::string for the lookup.
bool BattleBGLayer::assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value)
{
    if (target != this) return false;
    using Setter = std::function<void(BattleBGLayer&, const engine::LayoutPropertyValue&)>;
    // Built on the first call and shared by all layers, so each setter takes the layer as an
    // argument instead of capturing one. Only index 0 of the places is written here.
    static const std::unordered_map<std::string, Setter> kSetters = {
        {"playerX", [](BattleBGLayer& l, const engine::LayoutPropertyValue& v) { l.m_PlayerPlaces[0].origin.x = v.floatValue(); }},
        {"playerY", [](BattleBGLayer& l, const engine::LayoutPropertyValue& v) { l.m_PlayerPlaces[0].origin.y = v.floatValue(); }},
        {"playerWidth", [](BattleBGLayer& l, const engine::LayoutPropertyValue& v) { l.m_PlayerPlaces[0].size.width = v.floatValue(); }},
        {"playerHeight", [](BattleBGLayer& l, const engine::LayoutPropertyValue& v) { l.m_PlayerPlaces[0].size.height = v.floatValue(); }},
        {"enemyX", [](BattleBGLayer& l, const engine::LayoutPropertyValue& v) { l.m_EnemyPlaces[0].origin.x = v.floatValue(); }},
        {"enemyY", [](BattleBGLayer& l, const engine::LayoutPropertyValue& v) { l.m_EnemyPlaces[0].origin.y = v.floatValue(); }},
        {"enemyWidth", [](BattleBGLayer& l, const engine::LayoutPropertyValue& v) { l.m_EnemyPlaces[0].size.width = v.floatValue(); }},
        {"enemyHeight", [](BattleBGLayer& l, const engine::LayoutPropertyValue& v) { l.m_EnemyPlaces[0].size.height = v.floatValue(); }},
        {"cardOffX", [](BattleBGLayer& l, const engine::LayoutPropertyValue& v) { l.m_CardOffX = v.intValue(); }},
        {"cardOffY", [](BattleBGLayer& l, const engine::LayoutPropertyValue& v) { l.m_CardOffY = v.intValue(); }},
        {"startX", [](BattleBGLayer& l, const engine::LayoutPropertyValue& v) { l.m_StartPoint.x = v.floatValue(); }},
        {"startY", [](BattleBGLayer& l, const engine::LayoutPropertyValue& v) { l.m_StartPoint.y = v.floatValue(); }},
    };
    const auto setter = kSetters.find(name);
    if (setter == kSetters.end()) return false;
    setter->second(*this, value);
    return true;
}

BattleBGLayerLoader* BattleBGLayerLoader::loader()
{
    return engine::createAutoreleased<BattleBGLayerLoader>();
}

BattleBGLayer* BattleBGLayerLoader::load()
{
    BattleBGLayer* layer = LayoutLoader::load<BattleBGLayer>(loader());
    if (!layer) return nullptr;
    const int sceneId = GameDataManager::shareManager()->getBattleField()->getBattleBgId();
    DataInfoFile& tables = *GameDataManager::shareManager()->getDataInfo();
    // The table is released below only if this load reported true.
    const bool loaded = tables.loadActionInfoData();
    const char* found = tables.getActionNameAtKey(std::to_string(sceneId));
    // Copied before the release, so the name does not depend on the table's text staying in
    // memory. A null result becomes an empty name.
    const std::string name = found ? found : "";
    if (loaded) tables.releaseActionInfoData();
    if (name.empty()) {
        engine::log("Battle background scene not found, sceneId:%d, fileName:%s", sceneId, "(null)");
        return layer;
    }
    // The table may come from a downloaded pack: only a plain package name is opened.
    if (!engine::FileUtils::isSafeRelativeName(name)) {
        engine::logTagged(engine::LogPriority::Warn, engine::kGameLogTag, "Battle background refused, sceneId:%d, fileName:%s",
                          sceneId, name.c_str());
        return layer;
    }
    // The joined path is a temporary that lives until the call has returned. A picture that does
    // not load is left out and the layer is returned all the same.
    if (engine::Node* picture = LayoutLoader::loadLayoutToNode((kBackgroundFolder + name).c_str())) layer->addChild(picture);
    return layer;
}
