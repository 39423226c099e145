#!/usr/bin/env python3
"""Times commands in alternation, so that each round runs every command once under the
same machine load, and prints for each, one line a command, the median wall time and the
median processor time (user and system) in milliseconds.

Usage: paired_times.py ROUNDS DIR -- COMMAND... [-- COMMAND...]
Each command runs in DIR with its standard output and standard error sent to /dev/null.
"""
import os
import statistics
import sys
import time


def run_once(argv, devnull):
    start = time.perf_counter()
    pid = os.posix_spawnp(argv[0], argv, os.environ,
                          file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1),
                                        (os.POSIX_SPAWN_DUP2, devnull, 2)])
    _, _, usage = os.wait4(pid, 0)
    wall = (time.perf_counter() - start) * 1000
    return wall, (usage.ru_utime + usage.ru_stime) * 1000


def main():
    if len(sys.argv) < 5 or sys.argv[3] != "--":
        sys.exit(__doc__)
    rounds = int(sys.argv[1])
    os.chdir(sys.argv[2])
    commands = []
    for word in sys.argv[4:]:
        if word == "--":
            commands.append([])
        elif not commands:
            commands.append([word])
        else:
            commands[-1].append(word)
    devnull = os.open(os.devnull, os.O_WRONLY)
    for argv in commands:  # warm-up: caches and page tables
        run_once(argv, devnull)
    samples = [[] for _ in commands]
    for _ in range(rounds):
        for i, argv in enumerate(commands):
            samples[i].append(run_once(argv, devnull))
    for runs in samples:
        print("%.2f %.2f" % (statistics.median(w for w, _ in runs),
                             statistics.median(c for _, c in runs)))


if __name__ == "__main__":
    main()
