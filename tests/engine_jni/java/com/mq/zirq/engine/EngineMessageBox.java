package com.mq.zirq.engine;

// The host's native alert in the tests: records what the library asked to show.
public class EngineMessageBox {
    public static int shown;
    public static String message;
    public static String title;

    // Forgets what earlier tests asked: each test starts from no alert shown.
    public static void reset() {
        shown = 0;
        message = null;
        title = null;
    }

    public static void showMessageBox(String message, String title) {
        shown++;
        EngineMessageBox.message = message;
        EngineMessageBox.title = title;
    }
}
