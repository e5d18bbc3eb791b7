package com.mq.zirq;

import com.mq.zirq.engine.EngineRenderer;
import com.mq.zirq.engine.EngineSurface;
import com.mq.zirq.event.MainEventHandler;
import java.awt.GraphicsEnvironment;

// The desktop host: loads the library, makes the activity, and plays the rendering thread: the
// surface is initialised once, then frames are stepped at the animation interval (headless and
// stepped: as fast as they can be made, on the engine's stepped clock, drawing only the frames it
// shoots; headless, stepped or told to, each waits for the server's replies in flight), with the
// scripted touches and host events of the command line delivered between frames. Unless told
// to run headless it shows the frames in a window whose mouse makes touches; screenshots are
// taken from the drawn frames, with or without a window. The game's sound plays through the
// desktop's sound line unless muted or there is no sound device.
public final class DesktopHost {
    private static volatile boolean renderingFailed;

    private DesktopHost() {
    }

    public static void main(String[] arguments) throws InterruptedException {
        if (arguments.length == 1 && arguments[0].equals("--help")) {
            System.out.println(HostSettings.USAGE);
            return;
        }
        HostSettings settings = HostSettings.parse(arguments);
        if (settings == null) System.exit(2);
        System.loadLibrary("game");
        ZIRQ activity = new ZIRQ(settings);
        SoundLine sound = null;
        if (settings.muted) ZIRQ.record("muted: running silent");
        else sound = SoundLine.open();
        Thread rendering = new Thread(() -> render(settings, activity), "rendering");
        rendering.setUncaughtExceptionHandler((thread, failure) -> {
            failure.printStackTrace();
            renderingFailed = true;
        });
        rendering.start();
        rendering.join();
        if (sound != null) sound.close();
        // The window toolkit's threads would keep the process alive.
        System.exit(renderingFailed ? 1 : 0);
    }

    private static void render(HostSettings settings, ZIRQ activity) {
        // The host's folders go first, before anything reads or writes: the package is the res/
        // of the folder the host runs in, and what the game writes stays in that folder.
        String runFolder = System.getProperty("user.dir");
        EngineRenderer.nativeSetFolders(runFolder + "/res", runFolder);
        if (settings.endpoint != null) nativeSetEndpoint(HostSettings.utf8(settings.endpoint));
        if (settings.developerTool != null) nativeSetDeveloperTool(HostSettings.utf8(settings.developerTool));
        // The folder goes first in the search paths before the launch reads any file.
        if (settings.resourcePath != null) {
            ZIRQ.record("nativeUpdateResPath (resource folder named)");
            MainEventHandler.nativeUpdateResPath(HostSettings.utf8(settings.resourcePath));
        }
        boolean wantsWindow = !settings.headless;
        if (wantsWindow && GraphicsEnvironment.isHeadless()) {
            ZIRQ.record("no display: running headless");
            wantsWindow = false;
        }
        // The context must be current before the first initialisation, which starts drawing on it.
        boolean drawing = (wantsWindow || !settings.screenshots.isEmpty())
            && EngineSurface.nativeOpen(settings.width, settings.height);
        if ((wantsWindow || !settings.screenshots.isEmpty()) && !drawing) {
            ZIRQ.record("no drawing context (EGL): running headless");
        }
        HostWindow window = drawing && wantsWindow ? new HostWindow(settings.width, settings.height) : null;
        activity.setWindow(window);
        // A window with no length given runs until it is closed.
        boolean untilClosed = window != null && !settings.lengthGiven;
        boolean stepped = settings.stepped && window == null;
        if (settings.stepped && !stepped) ZIRQ.record("a window keeps real time: --stepped ignored");
        boolean awaitsReplies = settings.awaitReplies && !stepped && window == null;
        if (settings.awaitReplies && window != null) ZIRQ.record("a window takes replies as they come: --await-replies ignored");
        if (awaitsReplies) ZIRQ.record("frames at the wall clock's pace, each reply in the frame after its request");
        // The clock is stepped from the start, so the launch and every timer the game sets see it.
        if (stepped) {
            EngineRenderer.nativeUseSteppedClock();
            ZIRQ.record("stepped frames: one frame interval of game time each, as fast as they can be made");
        }
        EngineRenderer.nativeInit(settings.width, settings.height);
        LibraryFrameCpu frameCpu = settings.printFrameCpu ? new LibraryFrameCpu() : null;
        long next = System.nanoTime();
        double elapsed = 0;
        int frame = 0;
        while (untilClosed ? !window.isClosed()
                           : settings.seconds > 0 ? elapsed < settings.seconds - 1e-9 : frame < settings.frames) {
            frame++;
            if (settings.printFrames) ZIRQ.record("frame " + frame);
            activity.beginFrame(frame);
            deliverScript(settings, activity, frame);
            if (window != null) deliverMouse(window);
            double interval = animationInterval(settings);
            if (drawing) EngineSurface.nativeRecordBoxes(shotDue(settings, frame));
            // Nothing reads the pixels of a stepped run's other frames: they are made all the same,
            // but not drawn.
            if (drawing && stepped) {
                boolean last = settings.seconds > 0 ? elapsed + interval >= settings.seconds - 1e-9 : frame == settings.frames;
                EngineSurface.nativeDrawFrames(shotDue(settings, frame) || last && lastFrameShot(settings));
            }
            if (frameCpu != null) frameCpu.frameBegins();
            if (stepped) EngineRenderer.nativeStepFrame(interval);
            else EngineRenderer.nativeRender();
            if (frameCpu != null) frameCpu.frameEnds();
            if (awaitsReplies) EngineRenderer.nativeAwaitReplies();
            if (window != null && EngineSurface.nativeReadFrame(window.framePixels())) window.show();
            if (frameCpu != null && shotDue(settings, frame)) {
                ZIRQ.record("cpu in the library's frames by frame " + frame + ": " + frameCpu.spentNanos() + " ns");
            }
            if (drawing) takeScreenshots(settings, frame, false);
            if (window != null && window.isClosed()) break;
            elapsed += interval;
            if (stepped) continue;
            // A frame that ran late moves the schedule on rather than leaving frames to catch up
            // back to back: the game's clock is the wall clock, and such a burst would pass many
            // frames (and a script's frame-counted waits) in next to no game time.
            next = Math.max(next + (long) (interval * 1e9), System.nanoTime());
            sleepUntil(next);
        }
        if (drawing) takeScreenshots(settings, frame, true);
        EngineRenderer.nativeOnPause();
        if (drawing) EngineSurface.nativeClose();
        if (window != null) window.close();
        ZIRQ.record(frame + " frames stepped");
    }

    // Whether a screenshot names this frame: that frame records what it draws where.
    private static boolean shotDue(HostSettings settings, int frame) {
        for (HostSettings.Screenshot shot : settings.screenshots) {
            if (shot.frame == frame) return true;
        }
        return false;
    }

    // Whether a screenshot takes the last frame, whichever it is.
    private static boolean lastFrameShot(HostSettings settings) {
        for (HostSettings.Screenshot shot : settings.screenshots) {
            if (shot.frame < 0) return true;
        }
        return false;
    }

    // The screenshots of this frame, or at the end those of the last frame and those whose
    // frame never came.
    private static void takeScreenshots(HostSettings settings, int frame, boolean ended) {
        for (HostSettings.Screenshot shot : settings.screenshots) {
            boolean due = ended ? shot.frame < 0 || shot.frame > frame : shot.frame == frame;
            if (!due) continue;
            if (ended && shot.frame > frame) {
                ZIRQ.record("screenshot " + shot.file + " of frame " + shot.frame + " not taken: the run ended first");
                continue;
            }
            boolean written = EngineSurface.nativeWriteScreenshot(HostSettings.utf8(shot.file));
            ZIRQ.record((written ? "screenshot " : "screenshot not written: ") + shot.file + " (frame " + frame + ")");
        }
    }

    // The window's mouse, as one touch.
    private static void deliverMouse(HostWindow window) {
        for (HostWindow.Touch touch = window.nextTouch(); touch != null; touch = window.nextTouch()) {
            switch (touch.phase) {
                case BEGAN:
                    EngineRenderer.nativeTouchesBegin(0, touch.x, touch.y);
                    break;
                case MOVED:
                    EngineRenderer.nativeTouchesMove(new int[] {0}, new float[] {touch.x}, new float[] {touch.y});
                    break;
                case ENDED:
                    EngineRenderer.nativeTouchesEnd(0, touch.x, touch.y);
                    break;
            }
        }
    }

    // The interval the command line fixed, else the one the game set (read every frame, since
    // the game sets it while it launches).
    private static double animationInterval(HostSettings settings) {
        return settings.animationInterval > 0 ? settings.animationInterval : EngineRenderer.nativeGetAnimationInterval();
    }

    // The service endpoint to use instead of the built-in one.
    private static native void nativeSetEndpoint(byte[] url);

    // The developer tool the launch shows in place of the channel logo (developer builds only).
    private static native void nativeSetDeveloperTool(byte[] name);

    private static void deliverScript(HostSettings settings, ZIRQ activity, int frame) {
        HostSettings.Login login = settings.login;
        if (login != null && login.frame == frame) activity.reportLogin(login);
        for (HostSettings.Tap tap : settings.taps) {
            if (tap.frame == frame) {
                ZIRQ.record("touch down (" + tap.x + ", " + tap.y + ") in frame " + frame);
                EngineRenderer.nativeTouchesBegin(0, tap.x, tap.y);
            } else if (tap.frame + 1 == frame) {
                ZIRQ.record("touch up (" + tap.x + ", " + tap.y + ") in frame " + frame);
                EngineRenderer.nativeTouchesEnd(0, tap.x, tap.y);
            }
        }
        for (HostSettings.Drag drag : settings.drags) deliverDrag(drag, frame);
    }

    private static void deliverDrag(HostSettings.Drag drag, int frame) {
        int step = frame - drag.frame;
        if (step < 0 || step > HostSettings.Drag.STEPS + 1) return;
        float share = Math.min(step, HostSettings.Drag.STEPS) / (float) HostSettings.Drag.STEPS;
        float x = drag.fromX + (drag.toX - drag.fromX) * share;
        float y = drag.fromY + (drag.toY - drag.fromY) * share;
        if (step == 0) {
            ZIRQ.record("touch down (" + x + ", " + y + ") in frame " + frame);
            EngineRenderer.nativeTouchesBegin(0, x, y);
        } else if (step <= HostSettings.Drag.STEPS) {
            EngineRenderer.nativeTouchesMove(new int[] {0}, new float[] {x}, new float[] {y});
        } else {
            ZIRQ.record("touch up (" + x + ", " + y + ") in frame " + frame);
            EngineRenderer.nativeTouchesEnd(0, x, y);
        }
    }

    private static void sleepUntil(long deadline) {
        long wait = deadline - System.nanoTime();
        if (wait <= 0) return;
        try {
            Thread.sleep(wait / 1_000_000, (int) (wait % 1_000_000));
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }
}
