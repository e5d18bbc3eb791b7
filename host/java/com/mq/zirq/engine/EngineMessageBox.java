package com.mq.zirq.engine;

// The engine's native alert on the desktop: there is no window, so the message is written to
// standard output.
public final class EngineMessageBox {
    private EngineMessageBox() {
    }

    public static void showMessageBox(String message, String title) {
        System.out.println("host: showMessageBox(" + title + ", " + message + ")");
    }
}
