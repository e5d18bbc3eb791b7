package com.mq.zirq;

import java.awt.BorderLayout;
import java.awt.FlowLayout;
import java.awt.Window;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JPanel;
import javax.swing.SwingUtilities;

// The content of a dialog the host opens over the window for a question of the library's: it is
// built without a display too, and closed once it is answered.
abstract class DialogPanel extends JPanel {
    private final JButton answerButton;
    private volatile boolean closed;

    // A bordered panel whose bottom row holds the dialog's answer and cancel buttons, in that
    // order from the left, aligned right.
    DialogPanel(String answerTitle) {
        super(new BorderLayout(8, 8));
        JButton answerButton = new JButton(answerTitle);
        answerButton.addActionListener(event -> answer());
        JButton cancel = new JButton("取消");
        cancel.addActionListener(event -> cancel());
        JPanel buttons = new JPanel(new FlowLayout(FlowLayout.RIGHT));
        buttons.add(answerButton);
        buttons.add(cancel);
        setBorder(BorderFactory.createEmptyBorder(8, 8, 8, 8));
        add(buttons, BorderLayout.SOUTH);
        this.answerButton = answerButton;
    }

    JButton answerButton() {
        return answerButton;
    }

    // The answer of the dialog's first button.
    abstract void answer();

    // The answer a player gives with the cancel button or by closing the dialog's window.
    abstract void cancel();

    // What takes the keyboard when the dialog opens.
    abstract JComponent focus();

    boolean isClosed() {
        return closed;
    }

    // Takes the dialog the panel is in away, if it is in one.
    void close() {
        closed = true;
        SwingUtilities.invokeLater(() -> {
            Window dialog = SwingUtilities.getWindowAncestor(this);
            if (dialog != null) dialog.dispose();
        });
    }
}
