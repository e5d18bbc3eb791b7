#pragma once

#include "engine/base/Ref.h"

class CopyFightResult;

namespace engine {
class Node;
}

// The dungeon navigator: one show operation per dungeon screen, each building the screen from its
// layout file and handing it to the application navigator. Created on first use and kept for the
// process; it holds no state. Main thread only.
class CopySceneManager : public engine::Ref {
public:
    static CopySceneManager* shareManager();

    // The dungeon hub as the game main scene's content, after the image caches are emptied.
    void showCopyScene();
    // The world-map pages as the content, after the image caches are emptied.
    void showCopyFirstMap();
    void showCopySecondMap();
    void showCopyThirdMap();
    // The auto-raid setup of the checkpoint the holder names, or the caller's own raid screen
    // (nothing for null), as the content after the image caches are emptied.
    void showCopyModeScene();
    void showCopyModeScene(engine::Node* screen);
    // The auto-raid progress of a normal checkpoint, likewise.
    void showCopyModeResultScene();
    // The dialogue node in a scene of its own that replaces the running one; nothing for null.
    void showCopyDramaScene(engine::Node* node);
    // The fight result over the battle scene, keeping the caches: the end call-back of every
    // dungeon battle.
    void showCopyResultScene();
    // The result's battle reports played with the battle music, ending in the fight result;
    // false, with nothing shown, for no result or no playable report. Replaces the running scene.
    bool showCopyBattleScene(CopyFightResult* result);
    // The list of team dungeons, the teams of the chosen one and the player's team room, each as
    // the game main scene's content after the image caches are emptied.
    void showCopyTeamMainScene();
    void showCopyTeamListScene();
    void showCopyTeamScene();
    // After a decoded team-dungeon list: the list, or the player's own room when the server
    // answered with the team he is in.
    void showCopyTeamListOrRoom();
    // The tavern frame on its practice tab as the content, after the image caches are emptied:
    // entering, it asks for the practice places itself.
    void showHeroPracticeScene();
    // The awards of a won team fight as a pop-up, keeping the caches.
    void showCopyGetAwardTips();

private:
    CopySceneManager() = default;
    // The screen `build` makes, built after the image caches are emptied, as the game main
    // scene's content; nothing when it makes none.
    void showAsContent(engine::Node* (*build)());
};
