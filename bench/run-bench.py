#!/usr/bin/env python3
"""Runs the Control center's benchmarks and start-up comparison and prints one table.

What `make bench` runs, once the Release build is there:

  1. the three workloads, generated once with scripts/gen-catalogue into
     BUILD/cat-desktop, BUILD/cat-large and BUILD/cat-debian (left alone when
     already there);
  2. the benchmark programs BUILD/bench/bench_catalogue and BUILD/bench/bench_ui,
     each figure the median of --reps repetitions;
  3. the start-up comparison with bench/startup-time at the desktop
     workload: zempanel, the bare Qt floor (BUILD/bench/qtfloor) as Qt starts by
     default, the floor without Qt's OpenGL set-up, xfce4-settings-manager when
     installed, and zempanel with a home whose ~/.local/share/icons/hicolor holds
     images but no icon-theme.cache, interleaved: one run of each in turn, --runs rounds (each run in an
     X server of its own after one warm-up run there); then zempanel, the floor
     and the floor without OpenGL from cold (the page cache dropped before each
     measured run), --cold-runs rounds; then zempanel at the large workload,
     --runs runs on their own;
  4. at the debian workload (a Debian 12 machine's catalogue with GNOME's,
     Plasma's and Xfce's settings), before the rounds above: zempanel and the
     floor in each session given with --debian-session (XDG_CURRENT_DESKTOP;
     default XFCE and GNOME), xfce4-settings-manager in the first, when
     installed, interleaved the same way, --runs rounds;
  5. the table: each figure's median, its floor and the ratio to it, the budget and
     whether it is met.  The raw figures go to BUILD/bench-results.json.

Exit status 0 when every budget is met, 1 when one is missed, 2 when something
could not run.  Only the Python standard library is used.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import struct
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

WORKLOADS = {
    "desktop": ["--preset", "desktop"],
    "large": ["--preset", "large"],
    "debian": ["--preset", "debian"],
}
GENERATOR = os.path.join(ROOT, "scripts", "gen-catalogue")
STARTUP_TIME = os.path.join(HERE, "startup-time")
# Ordinary words typed one letter after the other (bench_ui.cpp types the same).
WORDS = ["network", "printer", "sound", "keyboard"]

BUDGET_PAINT = 0.8      # first painted window / the floor's
BUDGET_PAINT_XFCE = 0.5  # first painted window / Xfce's settings manager's
BUDGET_MEMORY = 0.6     # peak memory / the floor's
BUDGET_KEYSTROKE = 16.0  # ms, one keystroke's whole chain at the large workload
BUDGET_READ = 2.0       # catalogue read / reading every file once, large workload
BUDGET_MEMORY_XFCE = 1.0  # peak memory / Xfce's settings manager's, debian workload
# The sessions of the debian workload's rounds (XDG_CURRENT_DESKTOP); Xfce's
# settings manager runs in the first.  Each session has its own floor: the
# desktop decides which platform theme Qt loads, and with it the floor's cost.
DEBIAN_SESSIONS = ["XFCE", "GNOME"]


def log(text):
    sys.stderr.write("run-bench: %s\n" % text)
    sys.stderr.flush()


def generate(workloads_dir):
    for name, args in WORKLOADS.items():
        out = os.path.join(workloads_dir, "cat-" + name)
        if os.path.isfile(os.path.join(out, "catalogue.json")):
            continue
        if os.path.exists(out) and os.listdir(out):
            raise SystemExit("run-bench: %s is there but was not written by gen-catalogue; "
                             "remove it" % out)
        log("generating the %s workload in %s" % (name, out))
        subprocess.run([GENERATOR] + args + [out], check=True,
                       stdout=subprocess.DEVNULL)


def run_benchmarks(program, workloads_dir, reps, min_time, extra):
    env = dict(os.environ, ZEM_BENCH_WORKLOADS=workloads_dir, QT_QPA_PLATFORM="offscreen")
    env.setdefault("LC_ALL", "C.UTF-8")
    with tempfile.NamedTemporaryFile(suffix=".json", delete=False) as f:
        out = f.name
    try:
        cmd = [program, "--benchmark_repetitions=%d" % reps,
               "--benchmark_report_aggregates_only=true",
               "--benchmark_min_time=%g" % min_time,
               # Repetitions of different benchmarks take turns, so that a
               # figure and its floor are measured side by side.
               "--benchmark_enable_random_interleaving=true",
               "--benchmark_out=" + out, "--benchmark_out_format=json"] + extra
        log("running %s" % os.path.basename(program))
        done = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if done.returncode != 0:
            sys.stderr.write(done.stderr.decode("utf-8", "replace"))
            raise SystemExit("run-bench: %s failed (status %d)" % (program, done.returncode))
        with open(out) as f:
            data = json.load(f)
    finally:
        os.unlink(out)
    medians = {}
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    # With one repetition there are no aggregates: the run is its own median.
    single = reps == 1
    for b in data["benchmarks"]:
        if b.get("aggregate_name" if not single else "run_type") != ("median" if not single
                                                                     else "iteration"):
            continue
        name = b["run_name"]
        if name.endswith("/manual_time"):
            name = name[:-len("/manual_time")]
        medians[name] = b["real_time"] * scale[b["time_unit"]]
    return medians


def png(path, side, rgb):
    """A small solid PNG image, written with the standard library."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    rows = b"".join(b"\0" + bytes(rgb) * side for _ in range(side))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n"
                + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def home_with_user_hicolor(home):
    """A home whose ~/.local/share/icons/hicolor holds a few images and no
    icon-theme.cache, as programs that install icons there leave it."""
    for side in (16, 32, 48):
        folder = os.path.join(home, ".local", "share", "icons", "hicolor",
                              "%dx%d" % (side, side), "apps")
        os.makedirs(folder, exist_ok=True)
        for i in range(8):
            png(os.path.join(folder, "installed-tool-%d.png" % i), side, (40 * i % 256, 120, 200))
    return home



def start_once(tmp, label, catalogue, extra, command):
    """One measured start (after one warm-up) with startup-time: its results."""
    out = os.path.join(tmp, label + ".jsonl")
    cmd = [STARTUP_TIME, "--runs", "1", "--warmup", "1", "--catalogue", catalogue,
           "--label", label, "--json", out] + extra + ["--"] + command
    done = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if done.returncode != 0:
        sys.stderr.write(done.stderr.decode("utf-8", "replace")[-3000:])
        raise SystemExit("run-bench: startup-time failed for %s" % label)
    with open(out) as f:
        last = [json.loads(line) for line in f if line.strip()][-1]
    return [r for r in last["results"] if not r.get("warmup") and r.get("ok")]

def startup(build, workloads_dir, runs, cold_runs, compare):
    """Interleaved rounds: one measured run of each command in turn."""
    if os.geteuid() != 0:
        log("start-up comparison skipped: binding the workload and dropping the caches "
            "need root")
        return None
    desktop = os.path.join(workloads_dir, "cat-desktop")
    large = os.path.join(workloads_dir, "cat-large")
    zempanel = [os.path.join(build, "zempanel")]
    floor = [os.path.join(build, "bench", "qtfloor")]
    nogl = ["--env", "QT_XCB_GL_INTEGRATION=none"]
    others = [(label, [program]) for label, program in compare]
    warm = [("zempanel", desktop, [], zempanel), ("floor", desktop, [], floor),
            ("floor-nogl", desktop, nogl, floor)]
    warm += [(label, desktop, [], command) for label, command in others]
    xfce = shutil.which("xfce4-settings-manager")
    if xfce:
        warm.append(("xfce", desktop, [], [xfce]))
    # A start after a login: nothing of it in the page cache.  Each run is
    # still preceded by a warm one in its X server, so that only the page
    # cache differs from the warm rows.
    drop = ["--drop-caches"]
    cold = [("zempanel-cold", desktop, drop, zempanel), ("floor-cold", desktop, drop, floor),
            ("floor-nogl-cold", desktop, drop + nogl, floor)]
    cold += [(label + "-cold", desktop, drop, command) for label, command in others]
    # The large workload is measured after the interleaved rounds, not among
    # them: a start that reads 160,000 names and keeps 140 MiB leaves the
    # system busy for a while, which would slow whichever start came next.
    phases = [(warm, runs), (cold, cold_runs),
              ([("zempanel-large", large, [], zempanel)], runs)]

    results = {label: [] for phase, _ in phases for label, _, _, _ in phase}
    with tempfile.TemporaryDirectory(prefix="run-bench.") as tmp:
        # The same start with a user hicolor folder without cache, which
        # every icon lookup falls back on.
        hicolor = ["--home", home_with_user_hicolor(os.path.join(tmp, "home-hicolor"))]
        warm.append(("zempanel-userhicolor", desktop, hicolor, zempanel))
        warm += [(label + "-userhicolor", desktop, hicolor, command) for label, command in others]
        for label, _, _, _ in warm:
            results.setdefault(label, [])
        for phase, count in phases:
            for round_ in range(count):
                log("start-up round %d of %d (%s)" % (round_ + 1, count, phase[0][0]))
                # Each round in another order, so that no start always follows the same one.
                shift = round_ % len(phase)
                for label, catalogue, extra, command in phase[shift:] + phase[:shift]:
                    results[label] += start_once(tmp, label, catalogue, extra, command)
    return results


def startup_debian(build, workloads_dir, runs, sessions):
    """Interleaved rounds at the debian workload: zempanel and the floor in each
    session, Xfce's settings manager in the first, one run of each in turn."""
    if os.geteuid() != 0:
        log("start-up at the debian workload skipped: binding the workload needs root")
        return None
    catalogue = os.path.join(workloads_dir, "cat-debian")
    starts = []
    for session in sessions:
        env = ["--env", "XDG_CURRENT_DESKTOP=" + session]
        starts.append(("zempanel-" + session, env, [os.path.join(build, "zempanel")]))
        starts.append(("floor-" + session, env, [os.path.join(build, "bench", "qtfloor")]))
    xfce = shutil.which("xfce4-settings-manager")
    if xfce:
        starts.append(("xfce-" + sessions[0], ["--env", "XDG_CURRENT_DESKTOP=" + sessions[0]],
                       [xfce]))
    results = {label: [] for label, _, _ in starts}
    with tempfile.TemporaryDirectory(prefix="run-bench.") as tmp:
        for round_ in range(runs):
            log("start-up round %d of %d (debian workload)" % (round_ + 1, runs))
            shift = round_ % len(starts)
            for label, extra, command in starts[shift:] + starts[:shift]:
                results[label] += start_once(tmp, label, catalogue, extra, command)
    return results


def debian_rows(t, starts, runs, sessions):
    for i, session in enumerate(sessions):
        z, f = starts["zempanel-" + session], starts["floor-" + session]
        t.section("Start-up at the debian workload, XDG_CURRENT_DESKTOP=%s, %d interleaved runs "
                  "each (floor: bare Qt window in the same session)" % (session, runs),
                  "debian, " + session)
        x = starts.get("xfce-" + session) if i == 0 else None
        t.row("first painted window", median(z, "paint_ms"), median(f, "paint_ms"), BUDGET_PAINT)
        if x is not None:
            t.row("first painted window, floor: xfce4-settings-manager", median(z, "paint_ms"),
                  median(x, "paint_ms"), BUDGET_PAINT_XFCE)
        elif i == 0:
            t.note("first painted window vs xfce4-settings-manager", "not installed")
        t.row("peak memory", median(z, "rss_MiB"), median(f, "rss_MiB"), unit="MiB")
        if x is not None:
            t.row("peak memory, floor: xfce4-settings-manager", median(z, "rss_MiB"),
                  median(x, "rss_MiB"), BUDGET_MEMORY_XFCE, unit="MiB")
        elif i == 0:
            t.note("peak memory vs xfce4-settings-manager", "not installed")
        t.row("first window mapped", median(z, "map_ms"), median(f, "map_ms"))
        t.row("CPU time until stopped", median(z, "cpu_ms"), median(f, "cpu_ms"))


def median(rs, key):
    vals = [r[key] for r in rs if key in r]
    return statistics.median(vals) if vals else None


def fmt(value, digits=1):
    if value is None:
        return "-"
    return "%.*f" % (digits, value)


class Table:
    def __init__(self):
        self.rows = []
        self.missed = []
        self.tag = ""

    def section(self, title, tag=""):
        """tag: how a missed budget of this section is named, e.g. "cold"."""
        self.tag = tag
        self.rows.append(("", title, None, None, None, None, None))

    def note(self, figure, text):
        self.rows.append(("note", figure, text, None, None, None, None))

    def row(self, figure, value, floor=None, budget=None, unit="ms", cmp="ratio"):
        ratio = value / floor if value is not None and floor else None
        ok = None
        if budget is not None:
            # A figure that could not be measured does not meet its budget.
            measured = ratio if cmp == "ratio" else value
            ok = measured is not None and measured <= budget
            if not ok:
                self.missed.append("%s (%s)" % (figure, self.tag) if self.tag else figure)
        self.rows.append((unit, figure, value, floor, ratio, (cmp, budget), ok))

    def print(self, out=sys.stdout):
        out.write("%-58s %10s %10s %7s %9s %5s\n" % ("figure (median)", "value", "floor",
                                                     "ratio", "budget", "met"))
        for unit, figure, value, floor, ratio, budget, ok in self.rows:
            if unit == "":
                out.write("\n%s\n" % figure)
                continue
            if unit == "note":
                out.write("  %-56s %10s\n" % (figure, value))
                continue
            btext = ""
            if budget and budget[1] is not None:
                btext = ("<= %.1fx" % budget[1]) if budget[0] == "ratio" else ("<= %g %s" % (budget[1], unit))
            line = "  %-56s %6s %-3s %6s %-3s %7s %9s %5s" % (
                figure, fmt(value), unit if value is not None else "", fmt(floor),
                unit if floor is not None else "", fmt(ratio, 2), btext,
                "" if ok is None else ("yes" if ok else "NO"))
            out.write(line.rstrip() + "\n")


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--build", default=os.path.join(ROOT, "build-bench"),
                   help="the Release build folder (default: build-bench)")
    p.add_argument("--workloads", help="where cat-desktop and cat-large are (default: BUILD)")
    p.add_argument("--runs", type=int, default=15, help="start-up rounds (default 15)")
    p.add_argument("--reps", type=int, default=5, help="benchmark repetitions (default 5)")
    p.add_argument("--min-time", type=float, default=0.05,
                   help="seconds each benchmark repetition runs at least (default 0.05)")
    p.add_argument("--cold-runs", type=int, default=21,
                   help="start-up rounds with the page cache dropped (default 21)")
    p.add_argument("--no-startup", action="store_true", help="leave out the start-up comparison")
    p.add_argument("--debian-session", action="append", metavar="DESKTOP",
                   help="XDG_CURRENT_DESKTOP of the debian workload's rounds (repeatable; "
                        "default: %s; Xfce's settings manager runs in the first)"
                        % " and ".join(DEBIAN_SESSIONS))
    p.add_argument("--startup-only", action="store_true", help="leave out the benchmarks")
    p.add_argument("--nice", type=int, default=-10,
                   help="nice value of everything measured, when run as root (default -10)")
    p.add_argument("--compare", action="append", default=[], metavar="LABEL=PROGRAM",
                   help="another build's zempanel, started in turn with the others, warm "
                        "and cold (repeatable)")
    a = p.parse_args()
    build = os.path.abspath(a.build)
    # Everything measured (benchmarks, X servers, starts) runs above the other
    # work of a shared machine, as it has an idle desktop to itself; the
    # floors the same.
    if a.nice and os.geteuid() == 0:
        os.setpriority(os.PRIO_PROCESS, 0, a.nice)
    workloads_dir = os.path.abspath(a.workloads or build)
    compare = []
    for item in a.compare:
        label, _, program = item.partition("=")
        if not label or not os.access(program, os.X_OK):
            p.error("--compare wants LABEL=PROGRAM, an executable program")
        compare.append((label, os.path.abspath(program)))

    for program in ("zempanel", "bench/qtfloor", "bench/bench_catalogue", "bench/bench_ui"):
        if not os.access(os.path.join(build, program), os.X_OK):
            log("%s/%s is missing: build with -DZEMPANEL_BUILD_BENCH=ON (make bench)" % (build, program))
            return 2
    generate(workloads_dir)

    bench = {}
    if not a.startup_only:
        bench.update(run_benchmarks(os.path.join(build, "bench", "bench_catalogue"),
                                    workloads_dir, a.reps, max(a.min_time, 0.2), []))
        bench.update(run_benchmarks(os.path.join(build, "bench", "bench_ui"), workloads_dir,
                                    a.reps, a.min_time, []))
    sessions = a.debian_session or DEBIAN_SESSIONS
    # Before the other rounds, which end with the large workload's heavy starts.
    debian = None if a.no_startup else startup_debian(build, workloads_dir, a.runs, sessions)
    starts = None if a.no_startup else startup(build, workloads_dir, a.runs, a.cold_runs, compare)

    t = Table()
    if starts is not None:
        z, f, g = starts["zempanel"], starts["floor"], starts["floor-nogl"]
        t.section("Start-up at the desktop workload, %d interleaved runs each (floor: bare Qt "
                  "window, Qt's default start)" % a.runs)
        t.row("first painted window", median(z, "paint_ms"), median(f, "paint_ms"), BUDGET_PAINT)
        if "xfce" in starts:
            x = starts["xfce"]
            t.row("first painted window, floor: xfce4-settings-manager", median(z, "paint_ms"),
                  median(x, "paint_ms"), BUDGET_PAINT_XFCE)
        else:
            t.note("first painted window vs xfce4-settings-manager", "not installed")
        t.row("peak memory", median(z, "rss_MiB"), median(f, "rss_MiB"), BUDGET_MEMORY, unit="MiB")
        t.row("first window mapped", median(z, "map_ms"), median(f, "map_ms"))
        t.row("CPU time until stopped", median(z, "cpu_ms"), median(f, "cpu_ms"))
        t.row("first painted, user hicolor folder without cache",
              median(starts["zempanel-userhicolor"], "paint_ms"), median(f, "paint_ms"), BUDGET_PAINT)
        t.row("bare Qt window without OpenGL: first painted", median(g, "paint_ms"),
              median(f, "paint_ms"))
        t.row("bare Qt window without OpenGL: peak memory", median(g, "rss_MiB"),
              median(f, "rss_MiB"), unit="MiB")
        for label, _ in compare:
            c = starts[label]
            t.row("%s: first painted" % label, median(c, "paint_ms"), median(f, "paint_ms"))
            t.row("%s: peak memory" % label, median(c, "rss_MiB"), median(f, "rss_MiB"),
                  unit="MiB")
            t.row("%s: first painted, user hicolor folder without cache" % label,
                  median(starts[label + "-userhicolor"], "paint_ms"), median(f, "paint_ms"))
        zl = starts["zempanel-large"]
        t.row("zempanel at the large workload: first painted", median(zl, "paint_ms"),
              median(f, "paint_ms"))
        t.row("zempanel at the large workload: peak memory", median(zl, "rss_MiB"),
              median(f, "rss_MiB"), unit="MiB")

    if starts is not None and a.cold_runs > 0:
        z, f, g = starts["zempanel-cold"], starts["floor-cold"], starts["floor-nogl-cold"]
        t.section("Start-up at the desktop workload from cold (page cache dropped before each "
                  "start), %d interleaved runs each (floor: the same)" % a.cold_runs, "cold")
        t.row("first painted window", median(z, "paint_ms"), median(f, "paint_ms"), BUDGET_PAINT)
        t.row("peak memory", median(z, "rss_MiB"), median(f, "rss_MiB"), unit="MiB")
        t.row("first window mapped", median(z, "map_ms"), median(f, "map_ms"))
        t.row("CPU time until stopped", median(z, "cpu_ms"), median(f, "cpu_ms"))
        t.row("bare Qt window without OpenGL: first painted", median(g, "paint_ms"),
              median(f, "paint_ms"))
        for label, _ in compare:
            c = starts[label + "-cold"]
            t.row("%s: first painted" % label, median(c, "paint_ms"), median(f, "paint_ms"))

    if debian is not None:
        debian_rows(t, debian, a.runs, sessions)

    if bench:
        for w in ("desktop", "large"):
            floor = bench.get("read_every_file_once/" + w)
            t.section("Catalogue read, %s workload (floor: reading each of its files once)" % w)
            t.row("whole read (packages and desktop files, joined)", bench.get("read_catalogue/" + w),
                  floor, BUDGET_READ if w == "large" else None)
            t.row("desktop files: walk only", bench.get("list_desktop_files/" + w), floor)
            t.row("desktop files: walk and parse", bench.get("read_desktop_files/" + w), floor)
            t.row("package scripts: list and scan", bench.get("read_package_entries/" + w), floor)
            t.row("settings tools: picked and filed (reader thread)", bench.get("settings_tools/" + w))
            t.row("settings tools, no entry marked: picked and filed",
                  bench.get("settings_tools_unmarked/" + w))
            t.row("Hidden and TryExec of every entry", bench.get("installed_tools/" + w))
            t.row("the same, each TryExec a PATH search that fails",
                  bench.get("installed_tools_path_search/" + w))
            t.row("reading each file once", floor)

        for w in ("desktop", "large"):
            t.section("Filter, %s workload" % w)
            t.row("category list given the catalogue (start-up)", bench.get("category_set_entries/" + w))
            t.row("category list rebuild, empty filter", bench.get('category_rebuild/%s/""' % w))
            typed = ['category_rebuild/%s/"%s"' % (w, word[:n]) for word in WORDS
                     for n in range(1, len(word) + 1)]
            vals = [bench[k] for k in typed if k in bench]
            t.row("category list rebuild, worst typed prefix", max(vals) if vals else None)
            t.row("entry list rebuild, first row", bench.get("entry_list_rebuild/" + w))
            t.row("entry list rebuild, largest row", bench.get("entry_list_rebuild_largest_row/" + w))
            keys = ['keystroke/%s/"%s"' % (w, word[:n]) for word in WORDS for n in range(1, len(word) + 1)]
            vals = [bench[k] for k in keys if k in bench]
            worst = max(vals) if vals else None
            t.row("keystroke chain, worst typed prefix", worst,
                  budget=BUDGET_KEYSTROKE if w == "large" else None, cmp="value")
            vals = [bench[k.replace("keystroke/", "keystroke_painted/")] for k in keys
                    if k.replace("keystroke/", "keystroke_painted/") in bench]
            t.row("keystroke chain and repaint, worst typed prefix", max(vals) if vals else None)
            t.row("first keystroke, at once after the first paint", bench.get("first_keystroke_after_0ms/" + w))
            t.row("first keystroke, 300 ms after the first paint", bench.get("first_keystroke_after_300ms/" + w))

    t.print()
    results = {"benchmarks": bench, "startup": starts, "startup_debian": debian,
               "missed": t.missed}
    with open(os.path.join(build, "bench-results.json"), "w") as f:
        json.dump(results, f, indent=1)
    if t.missed:
        sys.stdout.write("\nbudgets missed: %s\n" % "; ".join(t.missed))
        return 1
    sys.stdout.write("\nevery budget met\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
