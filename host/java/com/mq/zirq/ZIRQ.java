package com.mq.zirq;

import com.mq.zirq.event.MainEventHandler;

import java.util.ArrayDeque;
import java.util.Queue;

// The desktop host's activity: the object the library's call-outs reach through getJavaActivity.
// Each call-out is recorded as a line on standard output and answered from the settings; answers
// that go back into the library wait for the start of the next frame, so the library is never
// re-entered inside its own call. Rendering thread only.
public class ZIRQ {
    private static ZIRQ current;

    private final HostSettings settings;
    private final Queue<Runnable> nextFrame = new ArrayDeque<>();

    public ZIRQ(HostSettings settings) {
        this.settings = settings;
        current = this;
    }

    public static Object getJavaActivity() {
        return current;
    }

    // Host events waiting for the next frame
    public void post(Runnable event) {
        nextFrame.add(event);
    }

    public void runPostedEvents() {
        for (int waiting = nextFrame.size(); waiting > 0; waiting--) {
            nextFrame.remove().run();
        }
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
        if (login != null && login.frame < 0) post(() -> reportLogin(login));
    }

    public void showPayView(String userId, int amount) {
        record("showPayView(amount " + amount + ")");
        if (settings.payAnswered) {
            post(() -> {
                record("nativePaySuccess (payment reported)");
                MainEventHandler.nativePaySuccess(HostSettings.utf8(userId), amount);
            });
        }
    }

    // Dialogs, downloads and the screen
    public void showEditTextDialog(String title, String message, int inputMode, int inputFlag, int returnType,
                                   int maxLength) {
        record("showEditTextDialog(" + title + ", mode " + inputMode + ", flag " + inputFlag + ", return "
               + returnType + ", max " + maxLength + ")");
    }

    public void showDownloadView(String url, String fileName, int type) {
        record("showDownloadView(" + url + ", " + fileName + ", " + type + ")");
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

    static void record(String line) {
        System.out.println("host: " + line);
    }

    private static byte[] phoneValue(String question, byte[] value) {
        record(question + "() -> " + (value == null ? "null" : "set"));
        return value == null ? null : value.clone();
    }
}
