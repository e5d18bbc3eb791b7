#!/usr/bin/env python3
"""The desktop host at the hub, drawn off-screen at 60 frames a second against the stand-in server.

The veteran logs in as the play-through does and reaches the hub by frame 1850. The host is
sampled when it has written its screenshot of frame 2100 and again when it ends IDLE_FRAMES later:
the process CPU between the two went on idle frames at the hub, and its peak resident memory is
the hub's. Prints one line per run: "idle_cpu_ms_per_frame resident_mb".

usage: measure_hub.py BUILD_DIR PACKAGE_DIR SCENARIO REPETITIONS
"""
import os
import subprocess
import sys
import tempfile

HUB_FRAME = 2100
IDLE_FRAMES = 600
# The veteran's taps from the logos to the hub: the board, the login, the zone list, the zone.
TAPS = ["500:240,608", "850:350,475", "1200:230,340", "1500:240,580"]


def cpu_seconds(pid):
    """The user and system CPU a running process has spent, all its threads together."""
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def run_host(build, package, scenario):
    """The CPU seconds the host spent at the hub and its peak resident kilobytes, against a
    stand-in server of its own."""
    server = subprocess.Popen([os.path.join(build, "tests", "standin", "standin_server"), scenario],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        endpoint = server.stdout.readline().strip()
        if not endpoint:
            sys.exit("measure_hub.py: the stand-in server gave no endpoint")
        with tempfile.TemporaryDirectory() as folder:
            os.symlink(package, os.path.join(folder, "res"))
            shot = os.path.join(folder, "hub.png")
            # Started as scripts/run.sh starts it, through the build's launcher.
            command = [os.path.join(build, "host", "zirq_host"), "--headless", "--mute", "--fps", "60",
                       "--frames", str(HUB_FRAME + IDLE_FRAMES), "--endpoint", endpoint,
                       "--login", "player,open-id,session-id", "--screenshot", "%s@%d" % (shot, HUB_FRAME)]
            for tap in TAPS:
                command += ["--tap", tap]
            host = subprocess.Popen(command, cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            at_hub = None
            for line in host.stdout:
                if at_hub is None and line.startswith("host: screenshot " + shot):
                    at_hub = cpu_seconds(host.pid)
            _, status, usage = os.wait4(host.pid, 0)
            if status != 0 or at_hub is None:
                sys.exit("measure_hub.py: the host ended with status %d before the hub" % status)
            return usage.ru_utime + usage.ru_stime - at_hub, usage.ru_maxrss
    finally:
        server.terminate()
        server.wait()


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    build, package, scenario = (os.path.abspath(argument) for argument in sys.argv[1:4])
    repetitions = int(sys.argv[4])
    for _ in range(repetitions):
        idle_cpu, resident = run_host(build, package, scenario)
        print("%.3f %.1f" % (idle_cpu * 1000.0 / IDLE_FRAMES, resident / 1024.0), flush=True)


if __name__ == "__main__":
    main()
