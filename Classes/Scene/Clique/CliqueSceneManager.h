#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include "CliqueService.pb.h"

#include <string>

class CliqueHallCreate;
class CliqueHallFind;
class CliqueHallScene;
class CliqueHallSceneBLL;
class HttpDelegate;

// The guild's screen navigator: opens the guild's sub-screens as the game main scene's content,
// remembers the open hall, creation form and search, and owns the hall logic that the hall and
// every hall row share. Replies handled in the hall logic reach the open screens through it.
// Created on first use and kept for the process, unless deleteHeroInfoSceneManager forgets it.
// Main thread only.
class CliqueSceneManager : public engine::Ref {
public:
    static CliqueSceneManager* shareManager();
    // Forgets the navigator, so that the next shareManager() builds a fresh one; no screen calls it.
    static void deleteHeroInfoSceneManager();

    // One guild request with the delegate as the reply's receiver; the fields a type does not use
    // go with their neutral values (NORMAL, LOWER, POSITION_RANK, MAGIC_TYPE, count 0).
    static void sendCliqueRequest(HttpDelegate* delegate, CliqueEnum_CliqueRequestType type, const std::string& id = "",
                                  const std::string& content = "", int pageNo = 0, int count = 0);

    // Made on first use; released with the hall.
    CliqueHallSceneBLL* getCliqueHallSceneBLL();

    // Each purges the image caches, reads its screen and makes it the content, closing the
    // pop-ups; nothing more when the file gives none. The hall logic is made first for the hall.
    void showCliqueHallScene();
    void showCliqueHallCreate();
    void showCliqueHallFind();
    void showCliqueBuilding();
    // The more menu, over the daily counts the last MORE reply left.
    void showCliqueMore();

    // Called by the screens as they leave the stage: the hall lets its logic go too.
    void sendCliqueHallSceneNULL();
    void sendCliqueHallCreateNULL() { m_HallCreate = nullptr; }
    void sendCliqueHallFindNULL() { m_HallFind = nullptr; }

    // Forwarders to the open hall or search; nothing when it is not open.
    void updateHallSceneTableView();
    void updateHallMoreTableView(int oldCount);
    void updateHallFindTableView();

    CliqueHallScene* getCliqueHallScene() const { return m_HallScene; }
    CliqueHallCreate* getCliqueHallCreate() const { return m_HallCreate; }
    CliqueHallFind* getCliqueHallFind() const { return m_HallFind; }

private:
    CliqueSceneManager() = default;

    static inline CliqueSceneManager* s_Manager = nullptr;

    // Borrowed: each forgets itself when it leaves the stage.
    CliqueHallScene* m_HallScene = nullptr;
    CliqueHallCreate* m_HallCreate = nullptr;
    engine::Retained<CliqueHallSceneBLL> m_HallLogic;
    CliqueHallFind* m_HallFind = nullptr;
};
