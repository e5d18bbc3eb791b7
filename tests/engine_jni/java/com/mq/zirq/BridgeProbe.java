package com.mq.zirq;

// Stands in for the host's classes in the bridge tests: static and instance methods the native side
// calls, and a native method Java calls back through the library.
public class BridgeProbe {
    public static int instanceCalls;
    public static String lastText;
    public static int lastNumber;

    // Forgets what earlier tests called: each test starts from no call recorded.
    public static void reset() {
        instanceCalls = 0;
        lastText = null;
        lastNumber = 0;
    }

    private final String name;

    public BridgeProbe(String name) {
        this.name = name;
    }

    // Loads the library the way the host does; the test process has it built in.
    public static void loadLibrary() {
        System.loadLibrary("game");
    }

    public static Object getInstance() {
        return new BridgeProbe("probe");
    }

    public static String echo(String text) {
        return text;
    }

    public static int length(String text) {
        return text.length();
    }

    public static String nothing() {
        return null;
    }

    public static byte[] noBytes() {
        return null;
    }

    public static byte[] emptyBytes() {
        return new byte[0];
    }

    public static byte[] someBytes() {
        return new byte[] {0, 1, -1, 0, 127};
    }

    public static void fail() {
        throw new IllegalStateException("probe failure");
    }

    public static int threadCount() {
        return Thread.getAllStackTraces().size();
    }

    public void record(String text, int number) {
        instanceCalls++;
        lastText = text;
        lastNumber = number;
    }

    public String getName() {
        return name;
    }

    // Implemented by the test on the native side: the bytes come back as a Java string.
    public static native String nativeRoundTrip(byte[] bytes);

    public static String roundTrip(byte[] bytes) {
        return nativeRoundTrip(bytes);
    }
}
