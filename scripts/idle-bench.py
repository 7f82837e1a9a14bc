#!/usr/bin/env python3
"""Idle cost of Velmora Timer against the floor, side by side in the headless desktop.

The floor (bench/velmora-idle-floor) is a bare Qt tray program that changes a label
and its tooltip once a second: nothing can do less and show a live countdown. Each
scenario (tray protocol x window shown or hidden in the tray) starts a private
headless desktop (tests/desktop/headless-desktop.sh, with a silent sound server),
starts the floor and Velmora in it one after the other (each waited for until its
window is mapped), lets them settle, and reads from /proc over the measured span:

  CPU        run time of all threads (/proc/PID/task/*/schedstat, in ns; utime + stime
             is the same time in 10 ms ticks, too coarse for a program that idles)
  wake-ups   voluntary context switches, per thread and in all
  RSS, PSS   /proc/PID/smaps_rollup at the end of the span
  mapped     start to window mapped, from the X server's MapNotify (bench/velmora-start-to-map):
             the median of the first start and --starts more, each program on its own

Runs are interleaved (every scenario once, then again, the start order swapped each
run) and each figure is printed as the range over the runs; ratios are taken
against the floor of the same run. Hidden in the tray, the floor has no window at
all; "floor, window hidden" shows what a hidden window costs bare Qt.

  scripts/idle-bench.py [--build build/bench] [--settle 20] [--seconds 120] [--runs 2]
                        [--scenarios shown-xembed,shown-sni,hidden-xembed,hidden-sni]
                        [--starts 5] [--json FILE] [--also LABEL=PROGRAM ...]

--also runs another build of the program beside them (say, one with a change under
test), measured the same way; its rows carry LABEL.
"""
import argparse
import atexit
import json
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HARNESS = os.path.join(ROOT, "tests", "desktop", "headless-desktop.sh")
SCENARIOS = ["shown-xembed", "shown-sni", "hidden-xembed", "hidden-sni"]
SCENARIO_TITLES = {
    "shown-xembed": "window shown, XEmbed tray",
    "shown-sni": "window shown, StatusNotifierItem",
    "hidden-xembed": "hidden in the tray, XEmbed tray",
    "hidden-sni": "hidden in the tray, StatusNotifierItem",
}
FLOOR_TITLE = "Idle Floor"
VELMORA_TITLE = "Velmora Timer"
CLOCK_TICK_MS = 1000.0 / os.sysconf("SC_CLK_TCK")

# Settings that keep the countdown running all day and no chime within the run.
VELMORA_SETTINGS = """[settings]
min_min=600
max_min=700
enabled_chime=1
show_tray_pops=1
start_hour=8
start_min=00
end_hour=8
end_min=00
start_pm_check=0
end_pm_check=0
"""


def log(text):
    print(f"idle-bench: {text}", file=sys.stderr, flush=True)


# ---------------------------------------------------------------- /proc readings

def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def stat_ticks(path):
    """utime + stime (clock ticks) of /proc/.../stat."""
    text = read(path)
    fields = text[text.rindex(")") + 2:].split()
    return int(fields[11]) + int(fields[12])


def run_ns(path):
    """Time on the CPU (ns) of /proc/.../schedstat."""
    return int(read(path).split()[0])


def snapshot(pid):
    """CPU of the process and, per thread, its name and counters."""
    threads = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        base = f"/proc/{pid}/task/{tid}"
        try:
            status = read(f"{base}/status")
            threads[tid] = {
                "comm": read(f"{base}/comm").strip(),
                "voluntary": int(re.search(r"^voluntary_ctxt_switches:\s*(\d+)", status, re.M).group(1)),
                "ns": run_ns(f"{base}/schedstat"),
            }
        except (FileNotFoundError, ProcessLookupError):
            continue  # the thread ended meanwhile
    return {"ticks": stat_ticks(f"/proc/{pid}/stat"), "threads": threads}


def thread_name(pid, tid, comm, main_comm):
    if str(tid) == str(pid):
        return "main"
    return comm if comm != main_comm else "unnamed"


def span(pid, before, after):
    """What happened between two snapshots: CPU ms, wake-ups, per-thread figures."""
    main_comm = after["threads"].get(str(pid), {}).get("comm", "")
    per_thread = {}
    for tid, t in after["threads"].items():
        start = before["threads"].get(tid, {"voluntary": 0, "ns": 0})
        name = thread_name(pid, tid, t["comm"], main_comm)
        entry = per_thread.setdefault(name, {"wakeups": 0, "cpu_ms": 0.0})
        entry["wakeups"] += t["voluntary"] - start["voluntary"]
        entry["cpu_ms"] += (t["ns"] - start["ns"]) / 1e6
    return {
        "cpu_ms": sum(t["cpu_ms"] for t in per_thread.values()),
        "utime_stime_ms": (after["ticks"] - before["ticks"]) * CLOCK_TICK_MS,
        "wakeups": sum(t["wakeups"] for t in per_thread.values()),
        "threads": per_thread,
    }


def memory(pid):
    rollup = read(f"/proc/{pid}/smaps_rollup")
    kib = {m.group(1): int(m.group(2)) for m in re.finditer(r"^(\w+):\s+(\d+) kB", rollup, re.M)}
    mappings = {}
    current = None
    for line in read(f"/proc/{pid}/smaps").splitlines():
        head = re.match(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+(?:\s+(.*))?$", line)
        if head:
            current = head.group(1) or "[anonymous]"
            current = current.replace(" (deleted)", "")
            if current.startswith("/memfd:") or current.startswith("/dev/shm/"):
                current = "[shared memory]"
            mappings.setdefault(current, {"rss": 0, "pss": 0})
            continue
        m = re.match(r"^(Rss|Pss):\s+(\d+) kB", line)
        if m and current is not None:
            mappings[current][m.group(1).lower()] += int(m.group(2))
    return {"rss_kib": kib.get("Rss", 0), "pss_kib": kib.get("Pss", 0), "mappings": mappings}


# ---------------------------------------------------------------- inside the desktop

class Program:
    """One program started through velmora-start-to-map."""

    def __init__(self, role, argv, window_title, cwd):
        self.role = role
        self.window_title = window_title
        launcher = [os.path.join(BUILD, "bench", "velmora-start-to-map")]
        if window_title:
            launcher += ["--window-name", window_title]
        self.launcher = subprocess.Popen(launcher + ["--"] + argv, cwd=cwd, stdout=subprocess.PIPE,
                                         stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, text=True)
        self.pid = int(self.expect("pid", 30)[1])
        self.mapped_ms = None
        self.window = None
        if window_title:
            words = self.expect("mapped_ms", 60)
            self.mapped_ms = float(words[1])
            self.window = words[3]

    def expect(self, word, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.launcher.stdout], [], [], deadline - time.monotonic())
            if not ready:
                break
            line = self.launcher.stdout.readline()
            if not line:
                break
            words = line.split()
            if words and words[0] == word:
                return words
        raise RuntimeError(f"{self.role}: no '{word}' from the launcher")

    def stop(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            self.launcher.wait(10)
        except subprocess.TimeoutExpired:
            os.kill(self.pid, signal.SIGKILL)
            self.launcher.wait()


def run_quiet(argv):
    return subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout


def wait_until(what, seconds, condition):
    """condition()'s first answer that is true, asked every 0.1 s."""
    deadline = time.monotonic() + seconds
    while not (answer := condition()):
        if time.monotonic() > deadline:
            raise RuntimeError(f"timed out waiting for {what}")
        time.sleep(0.1)
    return answer


def map_state(window):
    m = re.search(r"Map State:\s+(\w+)", run_quiet(["xwininfo", "-id", window]))
    return m.group(1) if m else ""


def sni_item_of(pid):
    """The StatusNotifierItem (service, path) that process pid registered."""
    reply = run_quiet(["dbus-send", "--session", "--print-reply", "--dest=org.kde.StatusNotifierWatcher",
                       "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties.Get",
                       "string:org.kde.StatusNotifierWatcher", "string:RegisteredStatusNotifierItems"])
    for item in re.findall(r'string "([^"]+)"', reply):
        service, slash, path = item.partition("/")
        owner = run_quiet(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                           "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                           f"string:{service}"])
        m = re.search(r"uint32 (\d+)", owner)
        if m and int(m.group(1)) == pid:
            return service, slash + path if slash else "/StatusNotifierItem"
    return None


def xembed_icon_of(pid):
    """Centre of the process's icon window inside the XEmbed tray, on the screen."""
    root = re.search(r"Window id: (0x[0-9a-f]+)", run_quiet(["xwininfo", "-root"])).group(1)
    for window in run_quiet(["xdotool", "search", "--pid", str(pid)]).split():
        info = run_quiet(["xwininfo", "-tree", "-id", window])
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", info)
        if not parent or parent.group(1) == root:
            continue
        geometry = run_quiet(["xwininfo", "-id", window])
        values = {k: int(v) for k, v in re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", geometry)}
        if values.get("Width", 0) > 1 and re.search(r"Map State:\s+IsViewable", geometry):
            return (values["Absolute upper-left X"] + values["Width"] // 2,
                    values["Absolute upper-left Y"] + values["Height"] // 2)
    return None


def hide_into_tray(program, tray):
    """Activates the tray icon, as a user would: shown, its default command hides the window."""
    if tray == "sni":
        service, path = wait_until("Velmora's StatusNotifierItem", 20, lambda: sni_item_of(program.pid))
        run_quiet(["dbus-send", "--session", "--print-reply", f"--dest={service}", path,
                   "org.kde.StatusNotifierItem.Activate", "int32:10", "int32:10"])
    else:
        x, y = wait_until("Velmora's XEmbed icon", 20, lambda: xembed_icon_of(program.pid))
        run_quiet(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "60", "1"])
    # Unmapped, or gone: a build may let the hidden window's native window go.
    wait_until("Velmora's window to hide", 20, lambda: map_state(program.window) in ("IsUnMapped", ""))


def inside(args):
    """One scenario in the desktop this process runs in; writes the figures as JSON."""
    tray = args.scenario.split("-")[1]
    hidden = args.scenario.startswith("hidden")
    # One folder per program: each keeps its own settings, and a build from before
    # plain starts ran side by side hands over to a timer already in its folder.
    parent = tempfile.mkdtemp(prefix="velmora-idle-")
    atexit.register(shutil.rmtree, parent, True)
    folders = {}

    def folder_of(role):
        if role not in folders:
            folders[role] = tempfile.mkdtemp(dir=parent)
            with open(os.path.join(folders[role], "settings.ini"), "w", encoding="utf-8") as f:
                f.write(VELMORA_SETTINGS)
        return folders[role]
    floor = os.path.join(BUILD, "bench", "velmora-idle-floor")
    velmora = args.program
    # Out of every window's way, so that no tooltip opens under it.
    run_quiet(["xdotool", "mousemove", "640", "4"])

    starts = []
    if hidden:
        starts.append(("floor", [floor, "--no-window"], None))
        starts.append(("floor, window hidden", [floor, "--hide-after-ms", "500"], FLOOR_TITLE))
    else:
        starts.append(("floor", [floor], FLOOR_TITLE))
    starts.append(("Velmora", [velmora], VELMORA_TITLE))
    for label, path in args.also:
        starts.append((label, [path], VELMORA_TITLE))
    if args.velmora_first:
        starts.reverse()

    programs = []
    try:
        for role, argv, title in starts:
            programs.append(Program(role, argv, title, folder_of(role)))
        for program in programs:
            if program.window_title == VELMORA_TITLE and hidden:
                hide_into_tray(program, tray)
        run_quiet(["xdotool", "mousemove", "640", "4"])
        time.sleep(args.settle)
        before = {p.role: snapshot(p.pid) for p in programs}
        time.sleep(args.seconds)
        after = {p.role: snapshot(p.pid) for p in programs}
        results = {}
        for p in programs:
            figures = span(p.pid, before[p.role], after[p.role])
            figures.update(memory(p.pid))
            figures["starts"] = [p.mapped_ms] if p.mapped_ms is not None else []
            results[p.role] = figures
    finally:
        for p in programs:
            p.stop()
    # More starts, each program alone on the desktop, the order turned each time.
    for i in range(args.starts):
        for role, argv, title in (starts if i % 2 else list(reversed(starts))):
            if title:
                program = Program(role, argv, title, folder_of(role))
                program.stop()
                results[role]["starts"].append(program.mapped_ms)
                time.sleep(0.2)
    for figures in results.values():
        if figures["starts"]:
            figures["mapped_ms"] = median(figures["starts"])
    with open(args.out, "w", encoding="utf-8") as f:
        json.dump(results, f)


# ---------------------------------------------------------------- the table

def fmt_range(values, digits):
    values = [v for v in values if v is not None]
    if not values:
        return "–"
    lo, hi = min(values), max(values)
    a, b = f"{lo:.{digits}f}", f"{hi:.{digits}f}"
    return a if a == b else f"{a}–{b}"


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


def ratios(runs, role, floor_role, key):
    out = []
    for run in runs:
        mine, base = run[role].get(key), run[floor_role].get(key)
        if base is None and role != "floor, window hidden" and "floor, window hidden" in run:
            base = run["floor, window hidden"].get(key)  # start to mapped: the floor that has a window
        if mine is not None and base:
            out.append(mine / base)
    return out


def table_rows(results, args):
    """(scenario title, program, that scenario's runs): the rows of a table, in order."""
    for scenario in args.scenarios:
        runs = results.get(scenario, [])
        for role in runs[0] if runs else []:
            yield SCENARIO_TITLES[scenario], role, runs


def print_tables(results, args):
    print(f"\n## Idle, {args.seconds:g} s after a {args.settle:g} s settle, "
          f"{args.runs} interleaved run{'s' if args.runs != 1 else ''} (range over the runs; ×floor: same run)\n")
    columns = [("CPU ms", "cpu_ms", 1.0, 1), ("wake-ups", "wakeups", 1.0, 0), ("RSS MiB", "rss_kib", 1024.0, 1),
               ("PSS MiB", "pss_kib", 1024.0, 1), ("start to mapped ms", "mapped_ms", 1.0, 0)]
    print("| scenario | program | " + " | ".join(f"{c[0]} | ×floor" for c in columns) + " |")
    print("|---|---|" + "---:|---:|" * len(columns))
    for title, role, runs in table_rows(results, args):
        cells = []
        for _, key, scale, digits in columns:
            values = [r[role][key] / scale if r[role].get(key) is not None else None for r in runs]
            rel = ratios(runs, role, "floor", key) if role != "floor" else []
            cells += [fmt_range(values, digits), fmt_range(rel, 2) if rel else ""]
        print(f"| {title} | {role} | " + " | ".join(cells) + " |")

    # Start to mapped over every start of every scenario and run.
    starts = {}
    for runs in results.values():
        for run in runs:
            for role, figures in run.items():
                key = "floor" if role.startswith("floor") else role
                starts.setdefault(key, []).extend(figures.get("starts", []))
    if starts.get("floor"):
        base = median(starts["floor"])
        print(f"\nStart to window mapped, median of all starts: floor {base:.0f} ms ({len(starts['floor'])} starts); "
              + "; ".join(f"{role} {median(v):.0f} ms (×{median(v) / base:.2f}, {len(v)} starts)"
                          for role, v in starts.items() if role != "floor" and v))

    print("\n### Wake-ups (voluntary context switches) and CPU ms per thread over the span\n")
    names = []
    for runs in results.values():
        for run in runs:
            for figures in run.values():
                for name in figures["threads"]:
                    if name not in names:
                        names.append(name)
    print("| scenario | program | " + " | ".join(names) + " |")
    print("|---|---|" + "---:|" * len(names))
    for title, role, runs in table_rows(results, args):
        cells = []
        for name in names:
            wake = [r[role]["threads"].get(name, {}).get("wakeups") for r in runs]
            cpu = [r[role]["threads"].get(name, {}).get("cpu_ms") for r in runs]
            cells.append("" if all(w is None for w in wake) else f"{fmt_range(wake, 0)} / {fmt_range(cpu, 1)} ms")
        print(f"| {title} | {role} | " + " | ".join(cells) + " |")

    scenario = next((s for s in args.scenarios if results.get(s)), None)
    if scenario is None:
        return
    last = results[scenario][-1]
    base = last["floor"]["mappings"]
    roles = [role for role in last if not role.startswith("floor")]
    own = {args.program} | {path for _, path in args.also}
    # The program's own file counts as one row, whatever the build is called.
    spans = {role: {("(the program's own file)" if path in own else path): m
                    for path, m in last[role]["mappings"].items()} for role in roles}
    paths = set(base).union(*spans.values())
    rows = []
    for path in paths:
        floor_kib = base.get(path, {"rss": 0})["rss"]
        diffs = [spans[role].get(path, {"rss": 0})["rss"] - floor_kib for role in roles]
        if max(abs(d) for d in diffs) >= 64:
            rows.append((diffs, path, floor_kib))
    rows.sort(key=lambda row: row[0][0], reverse=True)
    print(f"\n### Where the RSS differs from the floor's ({SCENARIO_TITLES[scenario]}, last run; "
          "mappings differing by 64 KiB or more)\n")
    print("| mapping | floor KiB | " + " | ".join(f"{role} ± KiB" for role in roles) + " |")
    print("|---|---:|" + "---:|" * len(roles))
    for diffs, path, floor_kib in rows:
        label = os.path.basename(path) if path.startswith("/") else path
        print(f"| {label} | {floor_kib} | " + " | ".join(f"{d:+d}" for d in diffs) + " |")
    print(f"| all | {last['floor']['rss_kib']} | "
          + " | ".join(f"{last[role]['rss_kib'] - last['floor']['rss_kib']:+d}" for role in roles) + " |")


def outside(args):
    watcher = os.path.join(BUILD, "tests", "desktop", "velmora-sni-watcher")
    for needed in [os.path.join(BUILD, "bench", "velmora-idle-floor"),
                   os.path.join(BUILD, "bench", "velmora-start-to-map"),
                   args.program, watcher]:
        if not os.access(needed, os.X_OK):
            sys.exit(f"idle-bench: {needed} is missing; build the 'benchmarks' target of {BUILD}")
    results = {s: [] for s in args.scenarios}
    scratch = tempfile.mkdtemp(prefix="velmora-idle-results-")
    atexit.register(shutil.rmtree, scratch, True)
    for run in range(args.runs):
        for scenario in args.scenarios:
            out = os.path.join(scratch, f"{scenario}-{run}.json")
            velmora_first = run % 2 == 1
            log(f"run {run + 1}/{args.runs}: {scenario}, {'Velmora' if velmora_first else 'floor'} started first")
            command = [HARNESS, "--tray", scenario.split("-")[1], "--sni-watcher", watcher, "--sound",
                       "--timeout", str(int(args.settle + args.seconds + 180)), "--",
                       sys.executable, os.path.abspath(__file__), "--inside", scenario, "--out", out,
                       "--build", BUILD, "--program", args.program,
                       "--settle", str(args.settle), "--seconds", str(args.seconds), "--starts", str(args.starts)]
            if velmora_first:
                command.append("--velmora-first")
            for label, path in args.also:
                command += ["--also", f"{label}={path}"]
            status = subprocess.run(command, stdin=subprocess.DEVNULL).returncode
            if status != 0 or not os.path.exists(out):
                sys.exit(f"idle-bench: {scenario} failed (status {status})")
            with open(out, encoding="utf-8") as f:
                results[scenario].append(json.load(f))
            os.remove(out)
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump({"settle": args.settle, "seconds": args.seconds, "results": results}, f, indent=1)
    print_tables(results, args)


def main():
    global BUILD
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "bench"))
    parser.add_argument("--program", help="the program to measure (default: BUILD/app/velmora-timer)")
    parser.add_argument("--settle", type=float, default=20.0, help="seconds between start and measuring")
    parser.add_argument("--seconds", type=float, default=120.0, help="seconds measured")
    parser.add_argument("--runs", type=int, default=2)
    parser.add_argument("--scenarios", default=",".join(SCENARIOS))
    parser.add_argument("--starts", type=int, default=5, help="more starts per scenario for start to mapped")
    parser.add_argument("--json", help="also write the raw figures here")
    parser.add_argument("--also", action="append", default=[], metavar="LABEL=PROGRAM",
                        help="another build of the program to run beside them")
    parser.add_argument("--inside", metavar="SCENARIO", help=argparse.SUPPRESS)
    parser.add_argument("--out", help=argparse.SUPPRESS)
    parser.add_argument("--velmora-first", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    BUILD = os.path.abspath(args.build)
    args.program = os.path.abspath(args.program or os.path.join(BUILD, "app", "velmora-timer"))
    args.also = [(label, os.path.abspath(path)) for label, _, path in (a.partition("=") for a in args.also)]
    if args.inside:
        args.scenario = args.inside
        inside(args)
        return
    args.scenarios = [s for s in args.scenarios.split(",") if s]
    unknown = [s for s in args.scenarios if s not in SCENARIOS]
    if unknown:
        sys.exit(f"idle-bench: unknown scenario {unknown[0]}; known: {', '.join(SCENARIOS)}")
    outside(args)


if __name__ == "__main__":
    main()
