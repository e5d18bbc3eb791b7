package com.mq.zirq;

import java.util.ArrayList;
import java.util.List;
import javax.swing.JPasswordField;
import javax.swing.text.BadLocationException;
import javax.swing.text.Document;

// Stands in for the window in the host's tests: keeps the input dialog's panel the host builds for
// a text-input request and its payment box, and types, confirms, pays or cancels as a player would.
public final class TextInputProbe {
    private static TextInputPanel shown;
    private static PaymentPanel payment;
    private static final List<DialogPanel> everShown = new ArrayList<>();

    private TextInputProbe() {
    }

    public static void install(ZIRQ activity) {
        shown = null;
        everShown.clear();
        activity.textInputs().setDialogs(panel -> {
            shown = panel;
            everShown.add(panel);
        });
        activity.setPaymentBoxes(panel -> {
            payment = panel;
            everShown.add(panel);
        });
    }

    public static boolean isShown() {
        return shown != null;
    }

    // How many of the dialogs shown since install() are still open over the window.
    public static int openDialogs() {
        return (int) everShown.stream().filter(panel -> !panel.isClosed()).count();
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

    public static void pay() {
        payment.pay();
    }

    public static void cancelPayment() {
        payment.cancel();
    }
}
