/*
 * Keeps the settings in a function-local static, built on first use.
 */
#if GAME_DEVELOPER_TOOLS

#include "Scene/Demo/DeveloperSettings.h"

DeveloperSettings& DeveloperSettings::current()
{
    static DeveloperSettings settings;
    return settings;
}

#endif
