#pragma once

// Tells the player that a screen of the package cannot be built (its loader has logged the file
// and the reason): the host's own message box, since the game's boxes come from the same package,
// says the package is damaged and to install the game again. Called by the navigator wherever
// the road cannot go on without the screen. Main thread only.
class PackageDamageNotice {
public:
    static constexpr const char* kMessage = "游戏资源包已损坏，无法打开这个界面。请卸载游戏后重新安装。";
    static constexpr const char* kTitle = "资源损坏";

    static void show();
};
