package com.mq.zirq;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

// The activity as the bridge tests see it: records every call-out, answers the phone questions
// from fields the test sets, and keeps only weak references to what crossed the boundary, so the
// test can tell whether the native side still holds any of it.
public class ZIRQ {
    // What getJavaActivity hands out: a fixed object, or a new recording activity per call.
    public static Object activity;
    public static boolean freshActivityPerCall;

    public static final List<String> calls = new ArrayList<>();
    public static byte[] imei;
    public static byte[] model;
    public static byte[] mac;
    public static byte[] ip;
    public static byte[] number;

    private static final List<WeakReference<Object>> crossed = new ArrayList<>();

    public static void loadLibrary() {
        System.loadLibrary("game");
    }

    public static void reset() {
        activity = new ZIRQ();
        freshActivityPerCall = false;
        calls.clear();
        crossed.clear();
        imei = model = mac = ip = number = null;
    }

    public static Object getJavaActivity() {
        Object handedOut = freshActivityPerCall ? new ZIRQ() : activity;
        remember(handedOut);
        return handedOut;
    }

    public static String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    // True when every object that crossed the boundary has been collected.
    public static boolean nothingHeld() throws InterruptedException {
        for (int attempt = 0; attempt < 20; attempt++) {
            System.gc();
            boolean held = false;
            for (WeakReference<Object> reference : crossed) {
                held |= reference.get() != null;
            }
            if (!held) return true;
            Thread.sleep(10);
        }
        return false;
    }

    private static void remember(Object object) {
        if (object != null) crossed.add(new WeakReference<>(object));
    }

    private static byte[] answer(String question, byte[] value) {
        calls.add(question);
        // A copy per call, so each answer is an object of its own.
        byte[] copy = value == null ? null : value.clone();
        remember(copy);
        return copy;
    }

    public void showLoginView() {
        calls.add("showLoginView");
    }

    public void showPayView(String userId, int amount) {
        remember(userId);
        calls.add("showPayView|" + userId + "|" + amount);
    }

    public void showEditTextDialog(String title, String message, int inputMode, int inputFlag, int returnType,
                                   int maxLength) {
        remember(title);
        remember(message);
        calls.add("showEditTextDialog|" + title + "|" + message + "|" + inputMode + "|" + inputFlag + "|"
                  + returnType + "|" + maxLength);
    }

    public void showDownloadView(String url, String fileName, int type) {
        remember(url);
        remember(fileName);
        calls.add("showDownloadView|" + url + "|" + fileName + "|" + type);
    }

    public void fixSceenSpace(int x, int y, int width, int height) {
        calls.add("fixSceenSpace|" + x + "|" + y + "|" + width + "|" + height);
    }

    public void showWebView(int x, int y, int width, int height) {
        calls.add("showWebView|" + x + "|" + y + "|" + width + "|" + height);
    }

    public void updateURL(String url) {
        remember(url);
        calls.add("updateURL|" + url);
    }

    public void removeWebView() {
        calls.add("removeWebView");
    }

    public byte[] getPhoneIMEI() {
        return answer("getPhoneIMEI", imei);
    }

    public byte[] getPhoneModel() {
        return answer("getPhoneModel", model);
    }

    public byte[] getPhoneMac() {
        return answer("getPhoneMac", mac);
    }

    public byte[] getPhoneIP() {
        return answer("getPhoneIP", ip);
    }

    public byte[] getPhoneNumber() {
        return answer("getPhoneNumber", number);
    }

    public static native void nativeSetEditTextDialogResult(byte[] text);
}
