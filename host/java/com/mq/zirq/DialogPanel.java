package com.mq.zirq;

import java.awt.LayoutManager;
import java.awt.Window;
import javax.swing.JComponent;
import javax.swing.JPanel;
import javax.swing.SwingUtilities;

// The content of a dialog the host opens over the window for a question of the library's: it is
// built without a display too, and closed once it is answered.
abstract class DialogPanel extends JPanel {
    private volatile boolean closed;

    DialogPanel(LayoutManager layout) {
        super(layout);
    }

    // The answer a player gives by closing the dialog's window.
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
