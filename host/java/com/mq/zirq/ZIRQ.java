package com.mq.zirq;

import com.mq.zirq.engine.EngineTextInput;
import com.mq.zirq.event.MainEventHandler;

import java.util.Queue;
import java.util.function.Consumer;
import java.util.concurrent.ConcurrentLinkedQueue;

// The desktop host's activity: the object the library's call-outs reach through getJavaActivity.
// Each call-out is recorded as a line on standard output and answered as a phone's player would,
// from the settings or, in a window, by the player; answers that go back into the library wait
// for the start of the next frame, so the library is never re-entered inside its own call.
// Rendering thread only, but for post(), which the window's toolkit thread uses too.
public class ZIRQ {
    private static ZIRQ current;

    private final HostSettings settings;
    private final Queue<Runnable> nextFrame = new ConcurrentLinkedQueue<>();
    private final TextInputs textInputs;
    private HostWindow window;
    // Where a payment no command-line answer settles goes; null without a window.
    private Consumer<PaymentPanel> paymentBoxes;

    public ZIRQ(HostSettings settings) {
        this.settings = settings;
        this.textInputs = new TextInputs(this, settings);
        current = this;
    }

    public static Object getJavaActivity() {
        return current;
    }

    // The window the player answers in; without one the host answers from its settings alone.
    void setWindow(HostWindow window) {
        this.window = window;
        textInputs.setDialogs(window == null ? null : window::openDialog);
        setPaymentBoxes(window == null ? null : window::openDialog);
    }

    void setPaymentBoxes(Consumer<PaymentPanel> paymentBoxes) {
        this.paymentBoxes = paymentBoxes;
    }

    TextInputs textInputs() {
        return textInputs;
    }

    // Host events waiting for the next frame
    public void post(Runnable event) {
        nextFrame.add(event);
    }

    // The start of frame `frame`: the events posted for it, then the typed text due in it.
    public void beginFrame(int frame) {
        for (int waiting = nextFrame.size(); waiting > 0; waiting--) {
            nextFrame.remove().run();
        }
        textInputs.beginFrame(frame);
    }

    public void reportLogin(HostSettings.Login login) {
        record("nativeLogin (channel login reported)");
        MainEventHandler.nativeLogin(HostSettings.utf8(login.account), HostSettings.utf8(login.openId),
                                     HostSettings.utf8(login.sessionId));
    }

    // Channel login and payment
    public void showLoginView() {
        record("showLoginView()");
        HostSettings.Login login = settings.login;
        if (login == null) {
            login = HostSettings.Login.STAND_IN;
            record("no --login given: logging in as the stand-in player \"" + login.account + "\"");
        }
        HostSettings.Login answer = login;
        if (answer.frame < 0) post(() -> reportLogin(answer));
    }

    // The phone's payment: settled by --pay-succeeds or --pay-fails, else asked in the window's
    // payment box. Only a payment made goes back; a failed or cancelled one reports nothing, as a
    // phone's channel does.
    public void showPayView(String userId, int amount) {
        record("showPayView(amount " + amount + ")");
        switch (settings.payment) {
            case SUCCEEDS:
                post(() -> reportPayment(userId, amount));
                return;
            case FAILS:
                record("payment failed (--pay-fails): nothing goes back");
                return;
            default:
                if (paymentBoxes == null) {
                    record("no window to pay in: the payment is left unanswered");
                    return;
                }
                paymentBoxes.accept(new PaymentPanel(amount, paid -> post(() -> {
                    if (paid) {
                        reportPayment(userId, amount);
                    } else {
                        record("payment cancelled in the window: nothing goes back");
                    }
                })));
        }
    }

    private void reportPayment(String userId, int amount) {
        record("nativePaySuccess (payment reported)");
        MainEventHandler.nativePaySuccess(HostSettings.utf8(userId), amount);
    }

    // Dialogs, downloads and the screen
    public void showEditTextDialog(String title, String message, int inputMode, int inputFlag, int returnType,
                                   int maxLength) {
        askForText("showEditTextDialog", new TextInputs.Request(title, message, inputMode, inputFlag, maxLength,
                                                                ZIRQ::nativeSetEditTextDialogResult), returnType);
    }

    // The engine's text-input dialog, which every edit box opens.
    public void showTextInputDialog(String title, String text, int inputMode, int inputFlag, int returnType,
                                    int maxLength) {
        askForText("showTextInputDialog", new TextInputs.Request(title, text, inputMode, inputFlag, maxLength,
                                                                 EngineTextInput::nativeSetTextInputResult), returnType);
    }

    // Nothing is fetched: the download is reported as ended, saved under its file name in the
    // host's folder, or as failed (no saved file) with --download-fails.
    public void showDownloadView(String url, String fileName, int type) {
        record("showDownloadView(" + url + ", " + fileName + ", " + type + ")");
        String path = settings.downloadFails ? "" : System.getProperty("user.dir") + "/" + fileName;
        post(() -> {
            record("nativeDownloadEndEvent (download reported " + (path.isEmpty() ? "failed" : "done") + ")");
            MainEventHandler.nativeDownloadEndEvent(HostSettings.utf8(path), type);
        });
    }

    // The engine's native alert: printed, and shown in the window until a click closes it.
    public void showMessageBox(String title, String message) {
        record("showMessageBox(" + title + ", " + message + ")");
        if (window != null) window.showMessage(title, message);
    }

    public void fixSceenSpace(int x, int y, int width, int height) {
        record("fixSceenSpace(" + x + ", " + y + ", " + width + ", " + height + ")");
    }

    // The web view
    public void showWebView(int x, int y, int width, int height) {
        record("showWebView(" + x + ", " + y + ", " + width + ", " + height + ")");
    }

    public void updateURL(String url) {
        record("updateURL(" + url + ")");
    }

    public void removeWebView() {
        record("removeWebView()");
    }

    // Phone values: recorded without the value, which is the player's own.
    public byte[] getPhoneIMEI() {
        return phoneValue("getPhoneIMEI", settings.imei);
    }

    public byte[] getPhoneModel() {
        return phoneValue("getPhoneModel", settings.model);
    }

    public byte[] getPhoneMac() {
        return phoneValue("getPhoneMac", settings.mac);
    }

    public byte[] getPhoneIP() {
        return phoneValue("getPhoneIP", settings.ip);
    }

    public byte[] getPhoneNumber() {
        return phoneValue("getPhoneNumber", settings.number);
    }

    public static native void nativeSetEditTextDialogResult(byte[] text);

    private void askForText(String call, TextInputs.Request request, int returnType) {
        record(call + "(" + request.title + ", mode " + request.inputMode + ", flag " + request.inputFlag + ", return "
               + returnType + ", max " + request.maxLength + ")");
        textInputs.ask(request);
    }

    static void record(String line) {
        System.out.println("host: " + line);
    }

    private static byte[] phoneValue(String question, byte[] value) {
        record(question + "() -> " + (value == null ? "null" : "set"));
        return value == null ? null : value.clone();
    }
}
