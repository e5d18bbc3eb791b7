package com.mq.zirq.engine;

// The desktop's drawing surface, which the library makes itself: an off-screen context (no
// display needed) that the engine draws each frame into, read back for the window or written
// as a screenshot. Rendering thread only; open it before EngineRenderer.nativeInit.
public final class EngineSurface {
    static {
        System.loadLibrary("game");
    }

    private EngineSurface() {
    }

    // False when no context can be made (no EGL): the host then runs headless.
    public static native boolean nativeOpen(int width, int height);

    // The last frame, rows top first, each pixel 0xAARRGGBB; false when there is no surface or
    // no frame was drawn since the last read (the window still shows it).
    public static native boolean nativeReadFrame(int[] argb);

    // The last frame as a PNG; false (logged by the library) when it cannot be written. When
    // that frame recorded what it drew where, "NAME.png" gets "NAME.boxes.tsv" beside it.
    public static native boolean nativeWriteScreenshot(byte[] path);

    // Whether the frames from now on record what they draw where (labels' and pictures' boxes).
    public static native void nativeRecordBoxes(boolean records);

    // Whether the frames from now on are drawn on the surface; those that are not are still
    // made (visited, batched, their pictures uploaded), and the next one drawn is drawn whole.
    public static native void nativeDrawFrames(boolean draws);

    // Stops drawing and drops the context.
    public static native void nativeClose();
}
