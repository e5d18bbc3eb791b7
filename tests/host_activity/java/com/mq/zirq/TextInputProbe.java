package com.mq.zirq;

import javax.swing.JPasswordField;
import javax.swing.text.BadLocationException;
import javax.swing.text.Document;

// Stands in for the window in the host's tests: keeps the input dialog's panel the host builds for
// a text-input request, and types into it, confirms or cancels as a player would.
public final class TextInputProbe {
    private static TextInputPanel shown;

    private TextInputProbe() {
    }

    public static void install(ZIRQ activity) {
        shown = null;
        activity.textInputs().setDialogs(panel -> shown = panel);
    }

    public static boolean isShown() {
        return shown != null;
    }

    public static String text() {
        return shown.typedText();
    }

    public static boolean isMasked() {
        return shown.field() instanceof JPasswordField;
    }

    // Typed at the end of the field's text, one character at a time as a keyboard would.
    public static void type(String text) throws BadLocationException {
        Document document = shown.field().getDocument();
        for (int at = 0; at < text.length(); at = text.offsetByCodePoints(at, 1)) {
            document.insertString(document.getLength(), text.substring(at, text.offsetByCodePoints(at, 1)), null);
        }
    }

    public static void confirm() {
        shown.confirm();
    }

    public static void cancel() {
        shown.cancel();
    }
}
