package com.mq.zirq;

import java.lang.management.ManagementFactory;
import java.lang.management.ThreadMXBean;

// The CPU time the rendering thread has spent inside the library's frames (the game, the visit,
// the batch and the driver's calls, glFlush among them), without the host's own loop and its
// sleep around them: what the hub's benchmark compares with the library's goal. Rendering thread.
final class LibraryFrameCpu {
    private final ThreadMXBean threads = ManagementFactory.getThreadMXBean();
    private long spentNanos;
    private long frameStart;

    void frameBegins() {
        frameStart = threads.getCurrentThreadCpuTime();
    }

    void frameEnds() {
        spentNanos += threads.getCurrentThreadCpuTime() - frameStart;
    }

    long spentNanos() {
        return spentNanos;
    }
}
