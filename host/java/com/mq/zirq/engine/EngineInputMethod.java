package com.mq.zirq.engine;

// The engine's input method on the desktop: there is no keyboard, so the request is written to
// standard output and nothing is typed.
public final class EngineInputMethod {
    private EngineInputMethod() {
    }

    public static void setKeyboardVisible(boolean visible) {
        System.out.println("host: setKeyboardVisible(" + visible + ")");
    }

    public static native void nativeInsertText(byte[] text);

    public static native void nativeDeleteBackward();

    public static native void nativeKeyboardEvent(int event, float beginX, float beginY, float beginWidth,
                                                  float beginHeight, float endX, float endY, float endWidth,
                                                  float endHeight, float duration);
}
