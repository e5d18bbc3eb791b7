package com.mq.zirq;

import com.mq.zirq.engine.EngineSound;
import javax.sound.sampled.AudioFormat;
import javax.sound.sampled.AudioSystem;
import javax.sound.sampled.LineUnavailableException;
import javax.sound.sampled.SourceDataLine;

// The desktop's sound output: a Java sound line at the library's rate, fed on a thread of its
// own with the blocks the library mixes. The line's own buffer paces the pulls. Without a sound
// device there is no line and the game runs silent.
final class SoundLine {
    private static final int BLOCK_FRAMES = 1024;
    // Blocks the line holds ahead: enough against a late pull, few enough to keep sounds prompt.
    private static final int BUFFERED_BLOCKS = 4;

    private final SourceDataLine line;
    private final int channels;
    private final Thread thread;
    private volatile boolean running = true;

    private SoundLine(SourceDataLine line, int channels) {
        this.line = line;
        this.channels = channels;
        thread = new Thread(this::play, "sound");
        thread.setDaemon(true);
        thread.start();
    }

    // Null (recorded) when no line at the library's rate can be opened.
    static SoundLine open() {
        int rate = EngineSound.nativeOutputRate();
        int channels = EngineSound.nativeOutputChannels();
        AudioFormat format = new AudioFormat(rate, 16, channels, true, false);
        try {
            SourceDataLine line = AudioSystem.getSourceDataLine(format);
            line.open(format, BLOCK_FRAMES * BUFFERED_BLOCKS * format.getFrameSize());
            line.start();
            ZIRQ.record("sound out at " + rate + " Hz");
            return new SoundLine(line, channels);
        } catch (LineUnavailableException | IllegalArgumentException | SecurityException noDevice) {
            ZIRQ.record("no sound device: running silent");
            return null;
        }
    }

    void close() throws InterruptedException {
        running = false;
        thread.join();
        line.stop();
        line.close();
    }

    private void play() {
        short[] samples = new short[BLOCK_FRAMES * channels];
        byte[] bytes = new byte[samples.length * 2];
        while (running) {
            EngineSound.nativeRender(samples);
            for (int i = 0; i < samples.length; i++) {
                bytes[2 * i] = (byte) samples[i];
                bytes[2 * i + 1] = (byte) (samples[i] >> 8);
            }
            line.write(bytes, 0, bytes.length);
        }
    }
}
