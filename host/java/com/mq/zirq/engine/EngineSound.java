package com.mq.zirq.engine;

// The game's sound as the host's output pulls it: interleaved 16-bit stereo samples at the
// library's rate. A host plays it on a thread of its own (Java's sound line on the desktop, the
// platform's audio track on a phone), asking for one block after another.
public final class EngineSound {
    static {
        System.loadLibrary("game");
    }

    private EngineSound() {
    }

    // Frames a second the library mixes at.
    public static native int nativeOutputRate();

    // Samples in a frame (2: left, right).
    public static native int nativeOutputChannels();

    // Fills `samples` with the next frames of sound (silence where nothing plays); its length
    // should be a whole number of frames.
    public static native void nativeRender(short[] samples);
}
