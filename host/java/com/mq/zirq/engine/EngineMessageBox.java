package com.mq.zirq.engine;

import com.mq.zirq.ZIRQ;

// The engine's native alert on the desktop: the host's activity prints it and shows it in its
// window, when there is one.
public final class EngineMessageBox {
    private EngineMessageBox() {
    }

    public static void showMessageBox(String message, String title) {
        ((ZIRQ) ZIRQ.getJavaActivity()).showMessageBox(title, message);
    }
}
