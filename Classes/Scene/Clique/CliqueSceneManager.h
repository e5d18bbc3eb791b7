#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <string>

class CliqueHallCreate;
class CliqueHallFind;
class CliqueHallScene;
class CliqueHallSceneBLL;
class CliqueMountain;
class CliqueSoul;
class CliqueSoulBLL;
class CliqueSoulPart;
class CliqueTemple;
class CliqueTempleBLL;
class HttpDelegate;
enum CliqueEnum_CliqueExploitType : int;
enum CliqueEnum_CliqueMammonType : int;
enum CliqueEnum_CliqueRequestType : int;
enum CliqueEnum_CliqueSoulBuildingBuf : int;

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
    // A request of the guild's mine, temple or soul buildings, with the fields they set.
    static void sendCliqueFunctionRequest(HttpDelegate* delegate, CliqueEnum_CliqueRequestType type,
                                          CliqueEnum_CliqueExploitType exploitType, CliqueEnum_CliqueMammonType mammonType,
                                          CliqueEnum_CliqueSoulBuildingBuf soulBuildingType, const std::string& id = "");

    // Made on first use; released with the hall.
    CliqueHallSceneBLL* getCliqueHallSceneBLL();
    // Made on first use; released with the soul screen and the temple.
    CliqueSoulBLL* getCliqueSoulBLL();
    CliqueTempleBLL* getCliqueTempleBLL();

    // Each purges the image caches, reads its screen and makes it the content, closing the
    // pop-ups; nothing more when the file gives none. The hall logic is made first for the hall.
    void showCliqueHallScene();
    void showCliqueHallCreate();
    void showCliqueHallFind();
    void showCliqueBuilding();
    // The more menu, over the daily counts the last MORE reply left.
    void showCliqueMore();
    // The mine, over the mountain record of the last MOUNTAIN_INDEX.
    void showCliqueMountain();
    // The temple, over the temple record of the last TEMP_INDEX.
    void showCliqueTemple();
    // The soul screen over the soul record of the last SOUL_BUILDING, on the magic or knack souls.
    void showCliqueSoul();
    void showCliqueSoulKnack();
    // The soul detail dialog over the screen, without purging; filled by updateCliqueSoulPartMsg.
    void showCliqueSoulPartSoul();

    // Called by the screens as they leave the stage: the hall lets its logic go too.
    void sendCliqueHallSceneNULL();
    void sendCliqueHallCreateNULL() { m_HallCreate = nullptr; }
    void sendCliqueHallFindNULL() { m_HallFind = nullptr; }
    void sendCliqueHallMountainNULL() { m_Mountain = nullptr; }
    // The temple lets its logic go too.
    void sendCliqueHallTempleNULL();
    // The soul screen lets its logic go too; the dialog forgets itself as it is destroyed.
    void sendCliqueSoulNULL();
    void sendCliqueSoulPartNULL() { m_SoulPart = nullptr; }

    // Forwarders to the open hall, search, soul screen, soul dialog or temple; nothing when it is
    // not open.
    void updateHallSceneTableView();
    void updateHallMoreTableView(int oldCount);
    void updateHallFindTableView();
    void updateSoulTableView();
    void sendSoulIndexRequest();
    void updateCliqueSoulPartMsg(int index);
    void updateCliqueSoulPartMsg();
    void sendTempleIndexRequest();
    void updateTempleData();

    CliqueHallScene* getCliqueHallScene() const { return m_HallScene; }
    CliqueHallCreate* getCliqueHallCreate() const { return m_HallCreate; }
    CliqueHallFind* getCliqueHallFind() const { return m_HallFind; }
    CliqueMountain* getCliqueMountain() const { return m_Mountain; }
    CliqueTemple* getCliqueTemple() const { return m_Temple; }
    CliqueSoul* getCliqueSoul() const { return m_Soul; }
    CliqueSoulPart* getCliqueSoulPart() const { return m_SoulPart; }
    bool hasCliqueSoulBLL() const { return m_SoulLogic; }
    bool hasCliqueTempleBLL() const { return m_TempleLogic; }

private:
    CliqueSceneManager() = default;

    static inline CliqueSceneManager* s_Manager = nullptr;

    // Borrowed: each forgets itself when it leaves the stage.
    CliqueHallScene* m_HallScene = nullptr;
    CliqueHallCreate* m_HallCreate = nullptr;
    engine::Retained<CliqueHallSceneBLL> m_HallLogic;
    engine::Retained<CliqueSoulBLL> m_SoulLogic;
    CliqueHallFind* m_HallFind = nullptr;
    CliqueMountain* m_Mountain = nullptr;
    CliqueTemple* m_Temple = nullptr;
    engine::Retained<CliqueTempleBLL> m_TempleLogic;
    CliqueSoul* m_Soul = nullptr;
    CliqueSoulPart* m_SoulPart = nullptr;
};
