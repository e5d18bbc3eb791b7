package com.mq.zirq.engine;

import java.nio.charset.StandardCharsets;

// The host's text-input dialog in the tests: it records what the library asked to show, and
// answers from a thread of its own, as a dialog on the host's interface thread would.
public class EngineTextInput {
    static {
        System.loadLibrary("game");
    }

    public static int shown;
    public static String title;
    public static String text;
    public static int[] numbers;

    // Forgets what earlier tests asked: each test starts from no dialog shown.
    public static void reset() {
        shown = 0;
        title = null;
        text = null;
        numbers = null;
    }

    public static void showTextInputDialog(String title, String text, int inputMode, int inputFlag,
                                           int returnType, int maxLength) {
        shown++;
        EngineTextInput.title = title;
        EngineTextInput.text = text;
        numbers = new int[] {inputMode, inputFlag, returnType, maxLength};
    }

    public static void answer(String confirmed) throws InterruptedException {
        final byte[] bytes = confirmed == null ? null : confirmed.getBytes(StandardCharsets.UTF_8);
        Thread dialog = new Thread(() -> nativeSetTextInputResult(bytes));
        dialog.start();
        dialog.join();
    }

    public static native void nativeSetTextInputResult(byte[] text);
}
