package com.mq.zirq.engine;

// The engine's entries on the rendering thread: the surface, one frame, touches in pixels (origin
// top-left), pause, resume and keys. Called on the rendering thread only.
public final class EngineRenderer {
    // The entries live in the library, whoever touches this class first.
    static {
        System.loadLibrary("game");
    }

    private EngineRenderer() {
    }

    // The package folder and the writable folder, before the first initialisation.
    public static native void nativeSetFolders(String packageFolder, String writableFolder);

    public static native void nativeInit(int width, int height);

    public static native void nativeRender();

    // Frames made as fast as they can be: before the first initialisation, the engine's clock
    // becomes a stepped one; each stepped frame waits for the replies in flight, moves that clock
    // on by `seconds` and renders.
    public static native void nativeUseSteppedClock();

    public static native void nativeStepFrame(double seconds);

    // Waits until every request to the server in flight has its reply queued for the next frame.
    public static native void nativeAwaitReplies();

    // Seconds between frames, as the game set it.
    public static native double nativeGetAnimationInterval();

    public static native void nativeTouchesBegin(int id, float x, float y);

    public static native void nativeTouchesEnd(int id, float x, float y);

    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    public static native boolean nativeKeyDown(int keyCode);
}
