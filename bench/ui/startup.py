#!/usr/bin/env python3
"""Whole-process start-up of Tessaly against an empty Qt Widgets window.

Runs tessaly_startup_probe in its three modes, alternately, many times, and
prints the median wall time of each and the editor's ratio to each baseline
(goal: at most 1.2 against the empty window). The window with one label pays
for the font database, as every window that shows text does.

  bench/ui/startup.py BUILD_DIR [RUNS] [--painted]

With --painted each start ends only once its window has been drawn: the
time until the user sees the window, rather than until it is shown.

The platform is taken from QT_QPA_PLATFORM (run under xvfb-run for a real
X display, or with QT_QPA_PLATFORM=offscreen). A Windows build
(tessaly_startup_probe.exe) runs under Wine in $WINEPREFIX; keep a Wine
server running (wineserver -p) so that every start pays the same.
"""
import os
import statistics
import subprocess
import sys
import time


def run(probe, mode, painted):
    start = time.perf_counter()
    command = probe + [mode] + (["painted"] if painted else [])
    result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    if result.returncode != 0:
        sys.exit(f"{mode} start failed with status {result.returncode}")
    return elapsed


def main():
    arguments = [a for a in sys.argv[1:] if a != "--painted"]
    painted = len(arguments) < len(sys.argv) - 1
    build = arguments[0] if arguments else "build"
    runs = int(arguments[1]) if len(arguments) > 1 else 30
    probe = [os.path.join(build, "bin", "tessaly_startup_probe")]
    if os.path.exists(probe[0] + ".exe"):
        # The Windows build, under Wine; Wine hands on no QT_* variables.
        probe = ["wine", probe[0] + ".exe"]
        if os.environ.get("QT_QPA_PLATFORM"):
            probe += ["-platform", os.environ["QT_QPA_PLATFORM"]]
    times = {"empty": [], "label": [], "editor": []}
    for mode in times:  # warm the file cache
        run(probe, mode, painted)
    for _ in range(runs):
        for mode in times:
            times[mode].append(run(probe, mode, painted))
    empty, label, editor = (statistics.median(times[mode]) * 1000 for mode in ("empty", "label", "editor"))
    until = "first drawn" if painted else "shown"
    print(f"platform {os.environ.get('QT_QPA_PLATFORM', 'default')}, {runs} runs each, until the window is {until}")
    print(f"empty Qt Widgets window:     {empty:.1f} ms (median)")
    print(f"window with one text label:  {label:.1f} ms (median)")
    print(f"Tessaly main window:         {editor:.1f} ms (median)")
    print(f"ratio to the empty window: {editor / empty:.2f} (goal <= 1.2)")
    print(f"ratio to the labelled one: {editor / label:.2f}")


if __name__ == "__main__":
    main()
