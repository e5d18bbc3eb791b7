package com.mq.zirq.event;

// The host's events for the library: the channel login, a channel payment, a finished download and
// a resource folder. Texts travel as UTF-8 bytes. Called on the rendering thread only.
public final class MainEventHandler {
    private MainEventHandler() {
    }

    public static native void nativeLogin(byte[] account, byte[] openId, byte[] sessionId);

    public static native void nativePaySuccess(byte[] userId, int amount);

    public static native void nativeDownloadEndEvent(byte[] path, int type);

    public static native void nativeUpdateResPath(byte[] path);
}
