package com.mq.zirq.engine;

// The engine's text-input dialog on the desktop: there is no window, so the request is recorded
// on standard output and nothing is typed; the library's completion simply keeps waiting.
public final class EngineTextInput {
    private EngineTextInput() {
    }

    public static void showTextInputDialog(String title, String text, int inputMode, int inputFlag, int returnType,
                                           int maxLength) {
        System.out.println("host: showTextInputDialog(" + title + ", mode " + inputMode + ", flag " + inputFlag
                           + ", return " + returnType + ", max " + maxLength + ")");
    }

    public static native void nativeSetTextInputResult(byte[] text);
}
