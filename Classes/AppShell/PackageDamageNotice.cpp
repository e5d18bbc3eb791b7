/*
 * Logs the failure, then shows the host's message box with the fixed damage text.
 */
#include "AppShell/PackageDamageNotice.h"

#include "engine/base/Log.h"
#include "engine/jni/NativeMessageBox.h"

void PackageDamageNotice::show()
{
    engine::log("ScenesManager: a screen cannot be built from the package; the player is asked to reinstall");
    engine::NativeMessageBox::show(kMessage, kTitle);
}
