package com.mq.zirq.engine;

import com.mq.zirq.ZIRQ;

// The engine's text-input dialog on the desktop: the host's activity answers it, with a --type
// text or the window's input dialog, through nativeSetTextInputResult.
public final class EngineTextInput {
    private EngineTextInput() {
    }

    public static void showTextInputDialog(String title, String text, int inputMode, int inputFlag, int returnType,
                                           int maxLength) {
        ((ZIRQ) ZIRQ.getJavaActivity()).showTextInputDialog(title, text, inputMode, inputFlag, returnType, maxLength);
    }

    public static native void nativeSetTextInputResult(byte[] text);
}
