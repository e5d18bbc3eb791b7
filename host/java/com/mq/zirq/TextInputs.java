package com.mq.zirq;

import java.util.ArrayDeque;
import java.util.Queue;
import java.util.function.Consumer;

// The library's text-input requests and the host's answers. A --type text answers once its frame
// has come: the request waiting then, or the next one, in the frame after it is asked. Any other
// request is put before the player in the window's input dialog, if there is a window; its text
// goes back when confirmed, and a cancelled dialog sends nothing back (the box keeps its text);
// either way the dialog closes.
// One request waits at a time; a new one replaces it. Rendering thread: the dialog's answer is
// posted to it.
final class TextInputs {
    // One request: what the library asked for and the native entry its text goes back through.
    static final class Request {
        final String title;
        final String text;
        final int inputMode;
        final int inputFlag;
        final int maxLength;
        final Consumer<byte[]> entry;

        Request(String title, String text, int inputMode, int inputFlag, int maxLength, Consumer<byte[]> entry) {
            this.title = title;
            this.text = text;
            this.inputMode = inputMode;
            this.inputFlag = inputFlag;
            this.maxLength = maxLength;
            this.entry = entry;
        }
    }

    private final ZIRQ activity;
    private final Queue<HostSettings.TypedText> typed;
    // Where a request no --type text answers goes; null without a window.
    private Consumer<TextInputPanel> dialogs;
    private Request waiting;
    private TextInputPanel open;
    private int frame;

    TextInputs(ZIRQ activity, HostSettings settings) {
        this.activity = activity;
        this.typed = new ArrayDeque<>(settings.typed);
    }

    void setDialogs(Consumer<TextInputPanel> dialogs) {
        this.dialogs = dialogs;
    }

    void ask(Request request) {
        closeOpenDialog();
        waiting = request;
        if (dialogs == null || typedTextDue()) return;
        open = new TextInputPanel(request, text -> activity.post(() -> answerFromDialog(request, text)));
        dialogs.accept(open);
    }

    // The start of a frame: a --type text whose frame has come answers the waiting request.
    void beginFrame(int frame) {
        this.frame = frame;
        if (waiting == null || !typedTextDue()) return;
        HostSettings.TypedText text = typed.remove();
        ZIRQ.record("text input answered by --type (frame " + text.frame + ")");
        answer(text.text);
    }

    private boolean typedTextDue() {
        HostSettings.TypedText next = typed.peek();
        return next != null && next.frame <= frame;
    }

    // `text` is null when the player cancelled.
    private void answerFromDialog(Request request, String text) {
        if (request != waiting) return;
        if (text == null) {
            ZIRQ.record("text input cancelled in the window: nothing goes back");
            waiting = null;
            closeOpenDialog();
            return;
        }
        ZIRQ.record("text input answered in the window");
        answer(text);
    }

    private void answer(String text) {
        Request request = waiting;
        waiting = null;
        closeOpenDialog();
        request.entry.accept(HostSettings.utf8(text));
    }

    private void closeOpenDialog() {
        if (open != null) open.close();
        open = null;
    }
}
