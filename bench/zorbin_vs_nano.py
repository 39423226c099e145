#!/usr/bin/env python3
"""zorbin against nano, both in tmux on an 80 x 25 pane, with the same 60 KB source open:
launch to the full first frame, resident memory, wake-ups while idle, 1,000 queued Down
keys (processor time and bytes sent to the terminal), and zorbin's F9 until "Success !!"
(on a pty of its own, so that no tmux polling adds to it). Launch is the median of paired
rounds (the programs take turns).

Usage: zorbin_vs_nano.py ZORBIN [ROUNDS] [IDLE_SECONDS]
Processor time is the kernel's schedstat of the process; bytes are its /proc/PID/io wchar
(everything it wrote, which for these programs is the terminal).
"""
import fcntl
import os
import pty
import select
import shutil
import signal
import statistics
import subprocess
import sys
import struct
import tempfile
import termios
import time

SOCKET = f"zorbin_bench_{os.getpid()}"
LINES = 1210


def tmux(*args):
    return subprocess.run(["tmux", "-L", SOCKET, *args], capture_output=True, text=True).stdout


def start(command, cwd):
    tmux("kill-server")
    for _ in range(200):  # the old server may still be going away
        tmux("new-session", "-d", "-x", "80", "-y", "25", "-c", cwd,
             "exec env TERM=xterm-256color LC_ALL=C.UTF-8 " + command)
        panes = tmux("list-panes", "-F", "#{pane_pid}").split()
        if panes:
            return int(panes[0])
        time.sleep(0.01)
    raise SystemExit("tmux does not start")


def screen():
    return tmux("capture-pane", "-p")


def wait_for(condition, timeout=20.0):
    end = time.perf_counter() + timeout
    while time.perf_counter() < end:
        text = screen()
        if condition(text):
            return text
    raise SystemExit("timed out; the screen:\n" + screen())


def cpu_ms(pid):
    with open(f"/proc/{pid}/schedstat") as f:
        return int(f.read().split()[0]) / 1e6


def written(pid):
    with open(f"/proc/{pid}/io") as f:
        for line in f:
            if line.startswith("wchar:"):
                return int(line.split()[1])
    return 0


def status(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def write_source(path):
    with open(path, "wb") as f:
        for i in range(LINES):
            f.write(b"LOOP%04d: MOVLW 0x%02X  ; count the ticks, line %04d\r\n" % (i, i % 256, i))


def f9_on_pty(zorbin, work):
    """zorbin on a pty of its own: the time from writing F9 until "Success !!" comes back,
    without tmux between them."""
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(work)
        os.environ.update(TERM="xterm-256color", LC_ALL="C.UTF-8")
        os.execv(zorbin, [zorbin, "small.pic"])
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))

    def read_until(marker):
        seen = b""
        while marker not in seen:
            if not select.select([fd], [], [], 10)[0]:
                raise SystemExit("zorbin on the pty shows no " + marker.decode())
            seen += os.read(fd, 65536)

    read_until(b"F10")
    time.sleep(0.2)
    begin = time.perf_counter()
    os.write(fd, b"\x1b[20~")  # F9
    read_until(b"Success !!")
    elapsed = (time.perf_counter() - begin) * 1000
    os.kill(pid, signal.SIGTERM)
    os.waitpid(pid, 0)
    os.close(fd)
    return elapsed


class Program:
    def __init__(self, name, command, frame_done, at_line):
        self.name, self.command, self.frame_done, self.at_line = name, command, frame_done, at_line


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    zorbin = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    idle_seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 20.0
    work = tempfile.mkdtemp(prefix="zorbin_bench_")
    try:
        source = os.path.join(work, "big.pic")
        write_source(source)
        with open(os.path.join(work, "small.pic"), "wb") as f:
            f.write(b"START:  MOVLW 10\r\n        MOVWF 0CH\r\nLOOP:   GOTO LOOP\r\n        END\r\n")
        programs = [
            Program("zorbin", f"{zorbin} big.pic",
                    lambda s: "F9 Assemble" in s and "LOOP0020" in s, None),
            Program("nano", "nano -c big.pic",
                    lambda s: "^G Help" in s and "LOOP0020" in s, None),
        ]
        programs[0].at_line = lambda s, n: f" {n}:1 " in s
        programs[1].at_line = lambda s, n: f"line {n}/" in s

        launch = {p.name: [] for p in programs}
        rss = {}
        for _ in range(rounds):
            for p in programs:
                begin = time.perf_counter()
                pid = start(p.command, work)
                wait_for(p.frame_done)
                launch[p.name].append((time.perf_counter() - begin) * 1000)
                time.sleep(0.2)
                rss[p.name] = status(pid, "VmRSS")

        idle, down = {}, {}
        for p in programs:
            pid = start(p.command, work)
            wait_for(p.frame_done)
            time.sleep(0.5)
            before = status(pid, "voluntary_ctxt_switches") + status(pid, "nonvoluntary_ctxt_switches")
            time.sleep(idle_seconds)
            idle[p.name] = status(pid, "voluntary_ctxt_switches") + \
                status(pid, "nonvoluntary_ctxt_switches") - before

            cpu, out = cpu_ms(pid), written(pid)
            tmux("send-keys", *(["Down"] * 1000))
            wait_for(lambda s: p.at_line(s, 1001))
            time.sleep(0.5)  # nothing more comes
            down[p.name] = (cpu_ms(pid) - cpu, written(pid) - out)

        f9 = [f9_on_pty(zorbin, work) for _ in range(rounds)]
        tmux("kill-server")

        z, n = "zorbin", "nano"
        print("| measure | zorbin | nano | zorbin / nano |")
        print("|---|---:|---:|---:|")
        lz, ln = statistics.median(launch[z]), statistics.median(launch[n])
        print(f"| launch to the full first frame, ms (median of {rounds}) | {lz:.1f} | {ln:.1f} | {lz / ln:.2f} |")
        print(f"| resident memory with the 60 KB file open, KiB | {rss[z]} | {rss[n]} | {rss[z] / rss[n]:.2f} |")
        print(f"| wake-ups in {idle_seconds:g} s idle with the file open | {idle[z]} | {idle[n]} | – |")
        print(f"| 1,000 queued Down keys: processor ms | {down[z][0]:.1f} | {down[n][0]:.1f} | {down[z][0] / max(down[n][0], 0.001):.2f} |")
        print(f"| 1,000 queued Down keys: bytes to the terminal | {down[z][1]} | {down[n][1]} | {down[z][1] / max(down[n][1], 1):.2f} |")
        print(f"| F9 on a 4-line file until \"Success !!\" is sent, ms (median of {rounds}, on a pty) | {statistics.median(f9):.1f} | – | – |")
    finally:
        tmux("kill-server")
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
