package com.mq.zirq;

import com.mq.zirq.engine.EngineRenderer;
import com.mq.zirq.event.MainEventHandler;

// The desktop host: loads the library, makes the activity, and plays the rendering thread: the
// surface is initialised once, then frames are stepped at the animation interval, with the
// scripted touches and host events of the command line delivered between frames.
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
        Thread rendering = new Thread(() -> render(settings, activity), "rendering");
        rendering.setUncaughtExceptionHandler((thread, failure) -> {
            failure.printStackTrace();
            renderingFailed = true;
        });
        rendering.start();
        rendering.join();
        if (renderingFailed) System.exit(1);
    }

    private static void render(HostSettings settings, ZIRQ activity) {
        if (settings.endpoint != null) nativeSetEndpoint(HostSettings.utf8(settings.endpoint));
        // The folder goes first in the search paths before the launch reads any file.
        if (settings.resourcePath != null) {
            ZIRQ.record("nativeUpdateResPath (resource folder named)");
            MainEventHandler.nativeUpdateResPath(HostSettings.utf8(settings.resourcePath));
        }
        EngineRenderer.nativeInit(settings.width, settings.height);
        long next = System.nanoTime();
        double elapsed = 0;
        int frame = 0;
        while (settings.seconds > 0 ? elapsed < settings.seconds - 1e-9 : frame < settings.frames) {
            frame++;
            activity.runPostedEvents();
            deliverScript(settings, activity, frame);
            EngineRenderer.nativeRender();
            double interval = animationInterval(settings);
            elapsed += interval;
            next += (long) (interval * 1e9);
            sleepUntil(next);
        }
        EngineRenderer.nativeOnPause();
        ZIRQ.record(frame + " frames stepped");
    }

    // The interval the command line fixed, else the one the game set (read every frame, since
    // the game sets it while it launches).
    private static double animationInterval(HostSettings settings) {
        return settings.animationInterval > 0 ? settings.animationInterval : EngineRenderer.nativeGetAnimationInterval();
    }

    // The service endpoint to use instead of the built-in one.
    private static native void nativeSetEndpoint(byte[] url);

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
