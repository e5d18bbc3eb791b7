#pragma once

#include "engine/base/Point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What the host's Java side drives in the engine: the renderer's initialisation with the surface
// size, the frame callback, touches in pixels, pause and resume, and keys. The native methods of
// the host's "com/mq/zirq/engine/EngineRenderer" forward here (the desktop host and tests may
// call these too). All on the host's rendering thread, which is the engine's main thread.
class HostEntries {
public:
    // Creates the game's one application object (which registers itself as the shared
    // application). The game installs it before the host's first renderer initialisation.
    using ApplicationFactory = void (*)();
    static void setApplicationFactory(ApplicationFactory factory);

    // The host's folders, given before the first renderer initialisation so nothing reads or
    // writes elsewhere: the package (layouts, tables, images: the resource root) and the writable
    // directory (made when missing), where key-value storage then keeps its file. An empty one
    // is refused (logged) and the other still taken.
    static void setFolders(const std::string& packageFolder, const std::string& writableFolder);

    // First call of the process (the director has no view yet): sets the shared view's frame
    // size, starts drawing when a drawing context is current (headless otherwise), creates the
    // application and runs it, so its launch hook runs once. A later call (the surface was made
    // anew) rebuilds the renderer's state on the new context, reloads every cached texture and
    // posts "event_come_to_foreground".
    static void rendererInit(int width, int height);
    // Whether frames are drawn (a context was current at the first initialisation).
    static bool isDrawing();
    // The host's surface keeps its pixels from frame to frame (the desktop's off-screen one,
    // never swapped), so a frame that would draw what it shows is not drawn again. Told before
    // the first renderer initialisation.
    static void setSurfaceKeepsFrames(bool keeps);
    // The frames that reached the surface so far; 0 while nothing is drawn.
    static std::uint64_t framesDrawn();
    // Whether the next frames record what they draw where (the desktop host turns it on for the
    // frames it shoots); off, drawing records nothing.
    static void setRecordsDrawnBoxes(bool records);
    // Whether the next frames reach the surface (see GLRenderer::setDrawsFrames): a stepped
    // desktop run draws only the frames it shoots.
    static void setDrawsFrames(bool draws);
    // Writes what the last frame drew where (see DrawnBoxes::write); false when it recorded
    // nothing or the file cannot be written.
    static bool writeDrawnBoxes(const std::string& path);
    // Plugs the renderer out while its context is still current (before the host drops it).
    static void stopDrawing();
    // One frame of the director's main loop, then the sound decoded ahead for the host's output.
    static void frame();
    // For a host that makes its frames as fast as it can instead of at the wall clock's pace (the
    // desktop's headless runs), told before the first renderer initialisation: the engine's clock
    // becomes a stepped one that starts at the current clock's time and moves only by
    // steppedFrame.
    static void useSteppedClock();
    // One frame on the stepped clock: moves the clock on by `seconds`, runs frame(), then waits
    // until every server request in flight has its completion queued. A reply thus arrives in
    // the frame after the one its request went out in (as in real time over a network faster
    // than a frame), whatever the machine's load.
    static void steppedFrame(double seconds);
    // Waits until every server request in flight has its completion queued, so its reply
    // arrives in the next frame: what a stepped frame does after its frame, for a host at the
    // wall clock's pace that wants the same (the desktop's headless runs compared with stepped ones).
    static void awaitReplies();
    // Seconds between frames, as the game last set it: the host's loop waits this long.
    static double animationInterval();

    // Touches as the host reports them: identities and pixel locations, origin top-left. They
    // reach the touch dispatcher at once in design points; without a view they are dropped.
    struct PixelTouch {
        int id = 0;
        Point pixels;
    };
    static void touchesBegan(const std::vector<PixelTouch>& touches);
    static void touchesMoved(const std::vector<PixelTouch>& touches);
    static void touchesEnded(const std::vector<PixelTouch>& touches);
    static void touchesCancelled(const std::vector<PixelTouch>& touches);

    // The host's activity paused or resumed: every touch still down is cancelled on a pause,
    // then the application's background or foreground hook runs.
    static void pause();
    static void resume();

    // A key went down, by the host's key code: the back and menu keys go to the keypad
    // dispatcher and count as handled; any other key is left to the host.
    static bool keyDown(int keyCode);

    // The host's key codes the engine handles.
    static constexpr int kKeyBack = 4;
    static constexpr int kKeyMenu = 82;
};

} // namespace engine
