package com.mq.zirq;

import java.awt.BorderLayout;
import java.util.function.Consumer;
import javax.swing.JComponent;
import javax.swing.JLabel;
import javax.swing.JPasswordField;
import javax.swing.JTextField;
import javax.swing.text.AbstractDocument;
import javax.swing.text.AttributeSet;
import javax.swing.text.BadLocationException;
import javax.swing.text.DocumentFilter;

// The input dialog's content: the request's title, a field that takes what its input mode allows
// up to its maximum length (dots for a password), and confirm and cancel buttons.
final class TextInputPanel extends DialogPanel {
    // The library's input modes that limit what may be typed, and its password flag.
    private static final int NUMERIC = 2;
    private static final int PHONE_NUMBER = 3;
    private static final int DECIMAL = 5;
    private static final int PASSWORD = 0;

    private final JTextField field;
    private final Consumer<String> answer;

    // `answer` gets the confirmed text, or null when the player cancels.
    TextInputPanel(TextInputs.Request request, Consumer<String> answer) {
        super("确定");
        this.answer = answer;
        field = request.inputFlag == PASSWORD ? new JPasswordField(16) : new JTextField(16);
        ((AbstractDocument) field.getDocument()).setDocumentFilter(new AllowedText(request.inputMode, request.maxLength));
        field.setText(request.text);
        field.addActionListener(event -> confirm());
        if (!request.title.isEmpty()) add(new JLabel(request.title), BorderLayout.NORTH);
        add(field, BorderLayout.CENTER);
    }

    JTextField field() {
        return field;
    }

    @Override
    JComponent focus() {
        return field;
    }

    // What the field holds now.
    String typedText() {
        return field instanceof JPasswordField ? new String(((JPasswordField) field).getPassword()) : field.getText();
    }

    void confirm() {
        answer.accept(typedText());
    }

    @Override
    void answer() {
        confirm();
    }

    @Override
    void cancel() {
        answer.accept(null);
    }

    // Drops the characters the input mode does not take and whatever goes past the maximum length
    // (counted in characters; none when it is not positive).
    private static final class AllowedText extends DocumentFilter {
        private final int inputMode;
        private final int maxLength;

        AllowedText(int inputMode, int maxLength) {
            this.inputMode = inputMode;
            this.maxLength = maxLength;
        }

        @Override
        public void insertString(FilterBypass bypass, int offset, String text, AttributeSet attributes)
            throws BadLocationException {
            replace(bypass, offset, 0, text, attributes);
        }

        @Override
        public void replace(FilterBypass bypass, int offset, int length, String text, AttributeSet attributes)
            throws BadLocationException {
            String kept = allowed(text == null ? "" : text);
            if (maxLength > 0) {
                String current = bypass.getDocument().getText(0, bypass.getDocument().getLength());
                int left = maxLength - current.codePointCount(0, current.length())
                           + current.codePointCount(offset, offset + length);
                if (left < kept.codePointCount(0, kept.length())) {
                    kept = kept.substring(0, kept.offsetByCodePoints(0, Math.max(0, left)));
                }
            }
            bypass.replace(offset, length, kept, attributes);
        }

        private String allowed(String text) {
            StringBuilder kept = new StringBuilder();
            text.codePoints().filter(this::takes).forEach(kept::appendCodePoint);
            return kept.toString();
        }

        private boolean takes(int character) {
            boolean digit = character >= '0' && character <= '9';
            switch (inputMode) {
                case NUMERIC:
                    return digit;
                case DECIMAL:
                    return digit || character == '.' || character == '-';
                case PHONE_NUMBER:
                    return digit || "+-*#() ".indexOf(character) >= 0;
                default:
                    return character != '\n';
            }
        }
    }
}
