package com.mq.zirq;

import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.awt.image.BufferedImage;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import javax.swing.JDialog;
import javax.swing.JFrame;
import javax.swing.JOptionPane;
import javax.swing.JPanel;
import javax.swing.SwingUtilities;

// The desktop window: shows each frame the library drew, scaled to the window, and turns mouse
// presses, drags and releases into touches in frame pixels at the window's scale; text-input
// dialogs and message boxes open over it. Frames arrive from the rendering thread and touches are
// taken there; painting, the mouse and the dialogs run on the toolkit's thread.
final class HostWindow {
    // A touch in frame pixels, origin top-left.
    static final class Touch {
        enum Phase { BEGAN, MOVED, ENDED }

        final Phase phase;
        final float x;
        final float y;

        Touch(Phase phase, float x, float y) {
            this.phase = phase;
            this.x = x;
            this.y = y;
        }
    }

    private final int width;
    private final int height;
    private final int[] pixels;
    private final Queue<Touch> touches = new ConcurrentLinkedQueue<>();
    private final JFrame frame;
    private final FramePanel panel;
    private volatile boolean closed;
    // The image the panel paints; replaced whole on each frame.
    private volatile BufferedImage shown;

    HostWindow(int width, int height) {
        this.width = width;
        this.height = height;
        this.pixels = new int[width * height];
        panel = new FramePanel();
        frame = new JFrame("zirq");
        frame.setDefaultCloseOperation(JFrame.DISPOSE_ON_CLOSE);
        frame.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosed(WindowEvent event) {
                closed = true;
            }
        });
        frame.add(panel);
        frame.pack();
        frame.setLocationByPlatform(true);
        frame.setVisible(true);
    }

    boolean isClosed() {
        return closed;
    }

    // The array the rendering thread reads the frame into before show().
    int[] framePixels() {
        return pixels;
    }

    void show() {
        BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB);
        image.setRGB(0, 0, width, height, pixels, 0, width);
        shown = image;
        panel.repaint();
    }

    // The next touch the mouse made, or null.
    Touch nextTouch() {
        return touches.poll();
    }

    void close() {
        SwingUtilities.invokeLater(frame::dispose);
    }

    // A question's dialog over the window (text input, payment), left open while the game goes on;
    // closing it cancels.
    void openDialog(DialogPanel panel) {
        SwingUtilities.invokeLater(() -> {
            JDialog dialog = new JDialog(frame, "zirq", false);
            dialog.setDefaultCloseOperation(JDialog.DISPOSE_ON_CLOSE);
            dialog.addWindowListener(new WindowAdapter() {
                @Override
                public void windowClosing(WindowEvent event) {
                    panel.cancel();
                }
            });
            dialog.add(panel);
            dialog.pack();
            dialog.setLocationRelativeTo(frame);
            dialog.setVisible(true);
            panel.focus().requestFocusInWindow();
        });
    }

    // A message box over the window until a click on its button closes it.
    void showMessage(String title, String message) {
        SwingUtilities.invokeLater(() -> {
            JDialog dialog = new JOptionPane(message, JOptionPane.INFORMATION_MESSAGE).createDialog(frame, title);
            dialog.setModal(false);
            dialog.setVisible(true);
        });
    }

    private final class FramePanel extends JPanel {
        FramePanel() {
            setPreferredSize(new Dimension(width, height));
            MouseAdapter mouse = new MouseAdapter() {
                @Override
                public void mousePressed(MouseEvent event) {
                    add(Touch.Phase.BEGAN, event);
                }

                @Override
                public void mouseDragged(MouseEvent event) {
                    add(Touch.Phase.MOVED, event);
                }

                @Override
                public void mouseReleased(MouseEvent event) {
                    add(Touch.Phase.ENDED, event);
                }
            };
            addMouseListener(mouse);
            addMouseMotionListener(mouse);
        }

        // Window points to frame pixels: the frame is stretched over the whole panel.
        private void add(Touch.Phase phase, MouseEvent event) {
            float x = event.getX() * (float) width / Math.max(1, getWidth());
            float y = event.getY() * (float) height / Math.max(1, getHeight());
            touches.add(new Touch(phase, x, y));
        }

        @Override
        protected void paintComponent(Graphics graphics) {
            super.paintComponent(graphics);
            BufferedImage image = shown;
            if (image == null) return;
            Graphics2D g = (Graphics2D) graphics;
            g.setRenderingHint(RenderingHints.KEY_INTERPOLATION, RenderingHints.VALUE_INTERPOLATION_BILINEAR);
            g.drawImage(image, 0, 0, getWidth(), getHeight(), null);
        }
    }
}
