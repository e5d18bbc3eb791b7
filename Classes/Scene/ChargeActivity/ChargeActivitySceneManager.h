#pragma once

#include "engine/base/Ref.h"

#include <string>

class CUITableView;
class ChargeActivityRank;
class ChargeActivityRankBLL;
struct ChargeActivityRankButtonObject;
struct ChargeActivityRankLayerColorObject;
class ChargeActivityScene;
struct ChargeActivitySceneLabelObject;
struct ChargeActivitySceneScale9SpriteObject;
class ChargeActivityScenePart;
class ChargeActivityScenePartMsg;

namespace engine {
class NineSliceSprite;
}

// The recharge activity's navigator: opens the recharge screen as the game main scene's content
// and is where the screen, its two dialogs and the tier row handling a reply find each other. It
// keeps none of them: each registers itself while it is shown and clears its pointer as it
// leaves. Created on first use and kept for the process. Main thread only.
class ChargeActivitySceneManager : public engine::Ref {
public:
    static ChargeActivitySceneManager* shareManager();

    // Purges the image caches, reads the screen, remembers it and makes it the content (every
    // pop-up closed); the screen's entry reaches its frame through here. Nothing more when the
    // file gives none.
    void showChargeActivityScene();

    void setChargeActivityRank(ChargeActivityRank* dialog) { m_Rank = dialog; }
    void setChargeActivityPartMsg(ChargeActivityScenePartMsg* dialog) { m_PartMsg = dialog; }
    void setChargeActivityScenePart(ChargeActivityScenePart* row) { m_ScenePart = row; }
    void setChargeActivitySceneNULL() { m_Scene = nullptr; }

    ChargeActivityScene* getChargeActivityScene() const { return m_Scene; }
    ChargeActivityRank* getChargeActivityRank() const { return m_Rank; }
    ChargeActivityScenePartMsg* getChargeActivityPartMsg() const { return m_PartMsg; }
    ChargeActivityScenePart* getChargeActivityScenePart() const { return m_ScenePart; }

    // From the ranking dialog; null without one.
    ChargeActivityRankButtonObject* getChargeActivityRankButtonObject() const;
    ChargeActivityRankLayerColorObject* getChargeActivityRankLayerColorObject() const;
    CUITableView* getChargeRankTableView() const;
    ChargeActivityRankBLL* getChargeActivityRankBLL() const;
    // From the screen; null without one.
    ChargeActivitySceneLabelObject* getChargeActivitySceneLabelObject() const;
    ChargeActivitySceneScale9SpriteObject* getChargeActivitySceneScale9SpriteObject() const;
    // From the contents dialog; null without one.
    engine::NineSliceSprite* getPartMsgTableViewContentBG() const;
    CUITableView* getPartMsgTableView() const;

    // A toast over the screen; nothing without one (or without a text).
    void showScenePopView(const std::string& text) const;
    // The tier the player touched last on the screen; 0 without one.
    int getSceneSelectGiftItem() const;

private:
    ChargeActivitySceneManager() = default;

    ChargeActivityScene* m_Scene = nullptr;
    ChargeActivityRank* m_Rank = nullptr;
    ChargeActivityScenePartMsg* m_PartMsg = nullptr;
    ChargeActivityScenePart* m_ScenePart = nullptr;
};
