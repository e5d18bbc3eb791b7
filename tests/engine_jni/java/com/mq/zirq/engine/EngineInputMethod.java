package com.mq.zirq.engine;

import java.nio.charset.StandardCharsets;

// The host's input method in the tests: records the keyboard requests, and types from a thread of
// its own, as the host's interface thread would.
public class EngineInputMethod {
    static {
        System.loadLibrary("game");
    }

    public static int requests;
    public static boolean visible;

    // Forgets what earlier tests asked: each test starts from no keyboard request.
    public static void reset() {
        requests = 0;
        visible = false;
    }

    public static void setKeyboardVisible(boolean visible) {
        requests++;
        EngineInputMethod.visible = visible;
    }

    public static void type(String text) throws InterruptedException {
        final byte[] bytes = text.getBytes(StandardCharsets.UTF_8);
        Thread typist = new Thread(() -> {
            nativeInsertText(bytes);
            nativeDeleteBackward();
            nativeKeyboardEvent(0, 0, 720, 480, 0, 0, 420, 480, 300, 0.25f);
        });
        typist.start();
        typist.join();
    }

    public static native void nativeInsertText(byte[] text);

    public static native void nativeDeleteBackward();

    public static native void nativeKeyboardEvent(int event, float beginX, float beginY, float beginWidth,
                                                  float beginHeight, float endX, float endY, float endWidth,
                                                  float endHeight, float duration);
}
