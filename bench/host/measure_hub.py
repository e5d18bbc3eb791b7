#!/usr/bin/env python3
"""The desktop host at the hub, drawn off-screen at 60 frames a second against the stand-in server.

The host runs in real time, as a player's does, started through the build's launcher (so the
software rasteriser works on the drawing thread), with heap_probe.cpp preloaded to read the
allocator's figures and the time spent in glFlush from inside it. The veteran logs in as the
play-through does and is at the hub by frame 1850. Three kinds of run:

- idle (REPETITIONS runs, one line each): "idle MAIN_MS RASTER_MS HOST_MS RESIDENT_MB HEAP_MB".
  The window starts 60 s after the hub and lasts 600 frames, between two screenshots taken only
  for their frame numbers, and the run ends only after the window. MAIN_MS is the CPU per frame
  that the drawing thread spent in the library's frames (the host prints it with each screenshot)
  without what it spent rasterising in glFlush (the probe's figure as it stood when that
  screenshot read the frame): the game, the visit and the batch with the driver's calls.
  RASTER_MS is the rasterising beside it. HOST_MS is the rest of the drawing thread's CPU per frame
  (from /proc, sampled as each screenshot is reported, so a third screenshot, one frame after the
  second, measures the cost of a screenshot, which is taken out): the desktop host's own loop
  around the library's frames and its sleep between them. RESIDENT_MB is VmRSS and HEAP_MB the
  heap in use at the window's start.
- headless (one line): "headless HEAP_MB": the same run without drawing, sampled at the same
  moment, so the difference is what drawing holds.
- screens (one line): "screens FIRST_MB TENTH_MB RESIDENT_FIRST_MB RESIDENT_TENTH_MB": from the
  hub the veteran visits ten screens, each left by its return for the hub again; the heap in use
  at the hub after the first visit and after the tenth, then the resident size at both.

usage: measure_hub.py BUILD_DIR PACKAGE_DIR SCENARIO REPETITIONS
"""
import os
import queue
import subprocess
import sys
import tempfile
import threading
import time

FPS = 60
HUB_FRAME = 2100
WINDOW_START = HUB_FRAME + 60 * FPS
WINDOW_FRAMES = 600
# The veteran's taps from the logos to the hub: the board, the login, the zone list, the zone.
LOGIN_TAPS = [(500, 240, 608), (850, 350, 475), (1200, 230, 340), (1500, 240, 580)]
# Ten screens from the hub, each by its button and left by its return, as the play-through's
# legs do: equipment, bag, tasks, mall, tavern, dungeon, partner, arena, god heads, skills.
SCREENS = [((144, 675), (430, 35)), ((240, 675), (430, 35)), ((420, 380), (430, 35)),
           ((432, 675), (430, 30)), ((420, 450), (430, 80)), ((420, 590), (430, 80)),
           ((100, 270), (440, 588)), ((420, 520), (453, 56)), ((140, 590), (430, 550)),
           ((235, 590), (430, 80))]
# A visit's frames from its start: the button, the return, and the hub shown again.
VISIT_FRAMES, OPEN_AT, RETURN_AT, BACK_AT = 600, 50, 350, 590
MB = 1024.0 * 1024.0


class HostRun:
    """One run of the host, preloaded with the probe, against a stand-in server of its own."""

    def __init__(self, build, probe, package, scenario, frames, taps, shots, folder):
        self.folder = folder
        self.server = subprocess.Popen([os.path.join(build, "tests", "standin", "standin_server"), scenario],
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        endpoint = self.server.stdout.readline().strip()
        if not endpoint:
            self.server.terminate()
            sys.exit("measure_hub.py: the stand-in server gave no endpoint")
        os.symlink(package, os.path.join(folder, "res"))
        self.fifo = os.path.join(folder, "probe.fifo")
        self.replies = os.path.join(folder, "probe.replies")
        os.mkfifo(self.fifo)
        open(self.replies, "w").close()
        self.shot_names = {frame: os.path.join(folder, "frame%d.png" % frame) for frame in shots}
        command = [os.path.join(build, "host", "zirq_host"), "--headless", "--mute", "--print-frame-cpu", "--fps", str(FPS),
                   "--frames", str(frames), "--endpoint", endpoint, "--login", "player,open-id,session-id"]
        for frame, name in sorted(self.shot_names.items()):
            command += ["--screenshot", "%s@%d" % (name, frame)]
        for frame, x, y in taps:
            command += ["--tap", "%d:%d,%d" % (frame, x, y)]
        environment = dict(os.environ, LD_PRELOAD=probe, HUB_PROBE_FIFO=self.fifo, HUB_PROBE_REPLIES=self.replies)
        self.started = time.monotonic()
        self.host = subprocess.Popen(command, cwd=folder, env=environment, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)
        self.questions = None
        # The CPU the drawing thread had spent in the library's frames by each screenshot's frame.
        self.library_nanos = {}
        # The host's lines are read all along, so it never waits on a full pipe; the frames of
        # its screenshots are handed over as they are written, then None at its end.
        self.written = queue.Queue()
        self.reader = threading.Thread(target=self.read_lines)
        self.reader.start()

    def read_lines(self):
        prefixes = {"host: screenshot %s " % name: frame for frame, name in self.shot_names.items()}
        library_cpu = "host: cpu in the library's frames by frame "
        for line in self.host.stdout:
            if line.startswith(library_cpu):
                frame, nanos = line[len(library_cpu):].split(":")
                self.library_nanos[int(frame)] = int(nanos.split()[0])
            for prefix, frame in prefixes.items():
                if line.startswith(prefix):
                    self.written.put(frame)
        self.written.put(None)

    def shots(self):
        """Yields the frame of each screenshot as the host reports it written."""
        for frame in iter(self.written.get, None):
            yield frame

    def probe(self):
        """The heap in use (bytes), the CPU spent in glFlush (seconds) and the same as it stood
        at each read of the frame's pixels so far, from inside the host."""
        if self.questions is None:
            deadline = time.monotonic() + 30
            while self.questions is None:
                try:
                    self.questions = os.open(self.fifo, os.O_WRONLY | os.O_NONBLOCK)
                except OSError:
                    if time.monotonic() > deadline:
                        sys.exit("measure_hub.py: the probe is not answering in the host")
                    time.sleep(0.05)
        with open(self.replies) as replies:
            asked = len(replies.readlines())
        os.write(self.questions, b"\n")
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            with open(self.replies) as replies:
                lines = replies.readlines()
            if len(lines) > asked and lines[asked].endswith("\n"):
                heap, flush_nanos, *at_reads = lines[asked].split()
                return int(heap), int(flush_nanos) / 1e9, [int(nanos) / 1e9 for nanos in at_reads]
            time.sleep(0.01)
        sys.exit("measure_hub.py: the probe gave no answer")

    def thread_cpu(self):
        """Each thread's user and system CPU seconds."""
        cpu = {}
        tasks = "/proc/%d/task" % self.host.pid
        for thread in os.listdir(tasks):
            try:
                with open(os.path.join(tasks, thread, "stat")) as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            cpu[thread] = (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
        return cpu

    def resident_mb(self):
        with open("/proc/%d/status" % self.host.pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
        return 0.0

    def finish(self, stop=False):
        if stop:
            self.host.terminate()
        self.reader.join()
        status = self.host.wait()
        if self.questions is not None:
            os.close(self.questions)
        self.server.terminate()
        self.server.wait()
        if status != 0 and not stop:
            sys.exit("measure_hub.py: the host ended with status %d" % status)


class Sample:
    def __init__(self, run):
        self.cpu = run.thread_cpu()
        self.heap, self.flush, self.flush_at_reads = run.probe()
        self.resident = run.resident_mb()
        self.at = time.monotonic() - run.started


def idle_run(build, probe, package, scenario):
    """The drawn figures of one run at the hub, and the moment of the window's start."""
    end = WINDOW_START + WINDOW_FRAMES
    with tempfile.TemporaryDirectory() as folder:
        run = HostRun(build, probe, package, scenario, end + 30, list(LOGIN_TAPS),
                      [HUB_FRAME, WINDOW_START, end, end + 1], folder)
        samples = {}
        for frame in run.shots():
            if frame != HUB_FRAME:
                samples[frame] = Sample(run)
        run.finish()
    if len(samples) != 3:
        sys.exit("measure_hub.py: the host did not reach the window's end")
    start, stop, after = samples[WINDOW_START], samples[end], samples[end + 1]
    # The library's frames, matched to the frames of the screenshots exactly: each screenshot
    # reads its frame once, in the order of their frames.
    reads = sorted(run.shot_names)
    library = (run.library_nanos[end] - run.library_nanos[WINDOW_START]) / 1e9
    raster = after.flush_at_reads[reads.index(end)] - after.flush_at_reads[reads.index(WINDOW_START)]
    main_ms = (library - raster) * 1000.0 / WINDOW_FRAMES
    raster_ms = raster * 1000.0 / WINDOW_FRAMES

    # The thread that drew most in the window is the drawing thread; one frame and a screenshot
    # after the window measure the screenshot, which the window's end also took.
    def spent(first, last, thread):
        return last.cpu.get(thread, 0.0) - first.cpu.get(thread, 0.0)

    drawing = max(stop.cpu, key=lambda thread: spent(start, stop, thread))
    frames = WINDOW_FRAMES - 1
    drawing_cpu = spent(start, stop, drawing) - spent(stop, after, drawing)
    raster_cpu = (stop.flush - start.flush) - (after.flush - stop.flush)
    host_ms = (drawing_cpu - raster_cpu) * 1000.0 / frames - main_ms
    return (main_ms, raster_ms, host_ms, start.resident, start.heap / MB), start.at


def headless_heap(build, probe, package, scenario, at):
    """The heap in use of the same run without drawing, at the same moment of it."""
    with tempfile.TemporaryDirectory() as folder:
        run = HostRun(build, probe, package, scenario, WINDOW_START + WINDOW_FRAMES, list(LOGIN_TAPS), [], folder)
        time.sleep(max(0.0, at - (time.monotonic() - run.started)))
        heap, _, _ = run.probe()
        run.finish(stop=True)
    return heap / MB


def screens_heap(build, probe, package, scenario):
    """The heap in use and the resident size at the hub after the first of ten visits and after
    the tenth."""
    taps = list(LOGIN_TAPS)
    backs = []
    for visit, (button, back) in enumerate(SCREENS):
        start = HUB_FRAME + visit * VISIT_FRAMES
        taps += [(start + OPEN_AT,) + button, (start + RETURN_AT,) + back]
        backs.append(start + BACK_AT)
    with tempfile.TemporaryDirectory() as folder:
        run = HostRun(build, probe, package, scenario, backs[-1] + 30, taps, backs, folder)
        samples = {frame: Sample(run) for frame in run.shots()}
        run.finish()
    if len(samples) != len(backs):
        sys.exit("measure_hub.py: the host did not come back from the ten screens")
    first, tenth = samples[backs[0]], samples[backs[-1]]
    return first.heap / MB, tenth.heap / MB, first.resident, tenth.resident


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    build, package, scenario = (os.path.abspath(argument) for argument in sys.argv[1:4])
    repetitions = int(sys.argv[4])
    with tempfile.TemporaryDirectory() as folder:
        probe = os.path.join(folder, "heap_probe.so")
        source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "heap_probe.cpp")
        subprocess.run(["g++", "-std=c++17", "-O2", "-shared", "-fPIC", "-o", probe, source, "-ldl", "-lpthread"],
                       check=True)
        moment = None
        for _ in range(repetitions):
            figures, moment = idle_run(build, probe, package, scenario)
            print("idle %.3f %.3f %.3f %.1f %.1f" % figures, flush=True)
        if moment is not None:
            print("headless %.1f" % headless_heap(build, probe, package, scenario, moment), flush=True)
        print("screens %.1f %.1f %.1f %.1f" % screens_heap(build, probe, package, scenario), flush=True)


if __name__ == "__main__":
    main()
