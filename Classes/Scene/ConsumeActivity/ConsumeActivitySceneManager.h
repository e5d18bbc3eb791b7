#pragma once

#include "engine/base/Ref.h"

class ConsumeActivityRank;
class ConsumeActivityRankBLL;
class ConsumeActivityScene;
class ConsumeActivitySceneItem;

// The consume activity's navigator: opens the consume screen as the game main scene's content
// and remembers, without keeping them, the screen, the open ranking dialog and the tier row whose
// award is asked; each clears its pointer as it leaves (the row once its reply is handled).
// Created on first use and kept for the process. Main thread only.
class ConsumeActivitySceneManager : public engine::Ref {
public:
    static ConsumeActivitySceneManager* shareManager();

    // Purges the image caches, reads the screen, remembers it and makes it the content (every
    // pop-up closed). Nothing more when the file gives none.
    void showConsumeActivityScene();
    void sendConsumeActivitySceneNULL() { m_Scene = nullptr; }
    ConsumeActivityScene* getConsumeActivityScene() const { return m_Scene; }

    void setConsumeActivityRank(ConsumeActivityRank* dialog) { m_Rank = dialog; }
    ConsumeActivityRank* getConsumeActivityRank() const { return m_Rank; }
    // The open dialog's logic; null without a dialog.
    ConsumeActivityRankBLL* getConsumeActivityRankBLL() const;

    void setConsumeActivitySceneItem(ConsumeActivitySceneItem* row) { m_SceneItem = row; }
    ConsumeActivitySceneItem* getConsumeActivitySceneItem() const { return m_SceneItem; }
    // The remembered row's buttons refreshed; nothing without one.
    void changeItemButtonStatue();

private:
    ConsumeActivitySceneManager() = default;

    ConsumeActivityScene* m_Scene = nullptr;
    ConsumeActivityRank* m_Rank = nullptr;
    ConsumeActivitySceneItem* m_SceneItem = nullptr;
};
