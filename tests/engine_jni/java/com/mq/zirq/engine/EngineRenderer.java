package com.mq.zirq.engine;

// The engine's rendering-thread entries as the host declares them; the tests call them through
// the JVM, so each call takes the real native binding into the library.
public class EngineRenderer {
    static {
        System.loadLibrary("game");
    }

    public static native void nativeInit(int width, int height);
    public static native void nativeRender();
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native boolean nativeKeyDown(int keyCode);
}
