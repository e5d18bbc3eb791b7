#pragma once

#if GAME_DEVELOPER_TOOLS

#include <string>

// The developer tool a developer build's host asks to open at launch, in place of the channel
// logo: "demo", "effects", "servers" or "agent" is shown as the first scene, "textures" lays the
// texture overlay over the logo's scene and over every scene the road goes on to. Set by the host before the first frame, read once by
// the launch. Developer builds only; main thread only.
class DeveloperLaunch {
public:
    // False, with nothing chosen, for a name that is no tool.
    static bool chooseTool(const std::string& name);
    // Shows the chosen tool; false when none was chosen (the launch then shows the logo).
    static bool showChosenTool();

private:
    // Each frame, a running scene without the overlay gets one: the first scene is switched in
    // during the first frame, and the logo hands over to the splash within a second.
    static void keepTextureOverlay();
};

#endif
