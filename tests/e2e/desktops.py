#!/usr/bin/env python3
"""End-to-end scenarios of the real zempanel binary on other desktops.

    desktops.py BINARY SOURCE_DIR SCENARIO

The fixture catalogue of e2e.py, under other X window managers than openbox
(raise_WM) and on a Wayland compositor (wayland, waylandsession.py).
"""

import os
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e import close_with_esc, first_icon, stored_state  # noqa: E402
from waylandsession import WaylandSession  # noqa: E402
from zemharness import Failure, Session, run_scenarios  # noqa: E402


def session(binary, source, name, **kw):
    fixtures = os.path.join(source, "tests", "e2e", "fixtures")
    return Session(binary, os.path.join(fixtures, "applications"),
                   os.path.join(fixtures, "dpkg-info"), name=name, **kw)


OTHER_TITLE = "Some other program"


# Window managers that weigh an activation's time against the user's last
# input: a launch older than that input must not take the focus.
TIME_AWARE = ("kwin_x11", "metacity")


def server_time(s):
    """A fresh X server time, and the watcher of startup notification
    messages that took it."""
    watch = os.environ.get("ZEM_STARTUP_WATCH") or os.path.join(
        os.path.dirname(os.path.abspath(s.binary)), "tests", "e2e", "startup_watch")
    proc = s.start_helper([watch])

    def said():
        return s.helper_output(proc).splitlines()
    line = s.poll(lambda: [l for l in said() if l.startswith("time ")], 5,
                  "startup_watch gave no server time")[0]
    return int(line.split()[1]), proc, said


def scenario_raise(window_manager):
    """A second start brings the first window forward under `window_manager`
    after the user typed into another program's window: with the first
    window behind that one, with it minimised, and started as a launcher
    does, with a startup notification id whose time is newer than that input
    (the launcher then hears that the start is complete).  Where the window
    manager weighs times, a startup id older than the input leaves the focus
    where it is."""
    def run(binary, source):
        with session(binary, source, "e2e-raise-" + window_manager,
                     window_manager=window_manager) as s:
            first = s.start()
            wid = s.window(first)
            s.layout(wid)
            # A real toolkit's window: it stamps the user's input in it
            # (_NET_WM_USER_TIME), as the window manager expects.
            other = s.start_helper(["zenity", "--entry", "--title", OTHER_TITLE,
                                    "--text", "Type here"],
                                   GSETTINGS_BACKEND="memory", GTK_A11Y="none")
            owid = s.window_of(other, OTHER_TITLE)
            cases = ["behind another window", "minimised", "startup id newer than the input"]
            if window_manager in TIME_AWARE:
                cases.append("startup id older than the input")
            failures = []
            for number, case in enumerate(cases):
                if case == "minimised":
                    s.activate(wid)
                    s.x("xdotool", "windowminimize", "--sync", wid)
                    s.poll(lambda: s.map_state(wid) != "IsViewable", 5,
                           "xdotool windowminimize left the window viewable")
                before, watch, said = server_time(s)
                s.activate(owid)
                s.type_text("typed")
                time.sleep(0.3)
                if s.active_window() != owid:
                    raise Failure("typing went to window %s, not to the other program's "
                                  "%s" % (s.active_window(), owid))
                env = {}
                if case.startswith("startup id"):
                    launched = before if "older" in case else server_time(s)[0]
                    env["DESKTOP_STARTUP_ID"] = "zemtest-%d_TIME%d" % (number, launched)

                second = s.start(**env)
                status = second.wait_exit(6, "the second start")
                if status != 1:
                    raise Failure("the second start exited with status %d, not 1; its "
                                  "output:\n%s" % (status, second.output()))

                def state():
                    return ("map state %s, %s, active window %s (ours %s, the other %s), "
                            "stacking bottom first %s"
                            % (s.map_state(wid), s.net_wm_state(wid) or "no _NET_WM_STATE",
                               s.active_window() or "none", wid, owid, s.stacking()))

                def forward():
                    stack = s.stacking()
                    return (s.map_state(wid) == "IsViewable"
                            and "_NET_WM_STATE_HIDDEN" not in s.net_wm_state(wid)
                            and "_NET_WM_STATE_DEMANDS_ATTENTION" not in s.net_wm_state(wid)
                            and s.active_window() == wid
                            and wid in stack and owid in stack
                            and stack.index(wid) > stack.index(owid))
                if "older" in case:
                    time.sleep(1)
                    if s.active_window() == wid:
                        failures.append("%s, %s: the first window took the focus: %s"
                                        % (window_manager, case, state()))
                    else:
                        print("%s, %s: the focus stays: %s" % (window_manager, case, state()))
                else:
                    try:
                        s.poll(forward, 5, "", interval=0.1)
                        print("%s, %s: in front and active" % (window_manager, case))
                    except Failure:
                        failures.append("%s, %s: after the second start the first window is "
                                        "not in front and active: %s"
                                        % (window_manager, case, state()))
                if "DESKTOP_STARTUP_ID" in env:
                    done = "remove: ID=" + env["DESKTOP_STARTUP_ID"]
                    try:
                        s.poll(lambda: done in said(), 3, "")
                    except Failure:
                        failures.append("%s, %s: the launcher never heard \"%s\"; it heard %s"
                                        % (window_manager, case, done, said()[1:]))
                s.end_helper(watch)
            if failures:
                raise Failure("\n".join(failures))
            close_with_esc(s, first, wid)
    return run


def scenario_wayland(binary, source):
    """On a Wayland compositor (sway) the window shows, filters what is typed
    into its filter field, comes forward for a later start with a launcher's
    activation token, and closes on Esc."""
    fixtures = os.path.join(source, "tests", "e2e", "fixtures")
    launcher = os.environ.get("ZEM_WAYLAND_LAUNCHER") or os.path.join(
        os.path.dirname(os.path.abspath(binary)), "tests", "e2e", "wayland_launcher")
    with WaylandSession(binary, os.path.join(fixtures, "applications"),
                        os.path.join(fixtures, "dpkg-info"), name="e2e-wayland") as s:
        launcher = s.runnable(launcher)
        first = s.start()
        wid = s.window(first)
        lay = s.layout(wid)
        first_icon(s, lay, "category System, first row, should show Marker Tool")
        # The window is painted with the raster engine only: no EGL stack is
        # loaded and set up for it (Qt's own libraries bring libGL's
        # dispatcher at any rate).
        with open("/proc/%d/maps" % first.pid) as f:
            loaded = sorted({line.split("/")[-1].strip() for line in f
                             if "/libEGL" in line or "/libgbm" in line})
        if loaded:
            raise Failure("zempanel loaded an EGL stack it does not use: %s"
                          % ", ".join(loaded))
        rows = s.poll(lambda: (lambda r: r if len(r) == 3 else None)(s.category_rows(lay)),
                      10, lambda: "the category list should show 3 rows; painted rows: %s"
                      % s.category_rows(lay), interval=0.2)

        # Tab leads from the category list to the filter field.
        s.activate(wid)
        s.key("Tab")
        s.type_text("printer")
        s.poll(lambda: len(s.category_rows(lay)) == 1 and s.icon_box(lay, column=1) is None
               and s.icon_box(lay) is not None, 10,
               lambda: "typing \"printer\" into the filter left %d category rows (expected "
               "1, Hardware, with the one tool Printer); before: %s"
               % (len(s.category_rows(lay)), rows), interval=0.2)

        # F1 brings the help window, Esc closes it.
        s.key("F1")
        s.poll(lambda: any(n.get("name") == "Control center help" and n.get("focused")
                           for n in s.views()), 10,
               lambda: "F1 showed no focused help window: %s" % s.describe())
        s.key("Escape")
        s.poll(lambda: not any(n.get("name") == "Control center help" for n in s.views()), 10,
               lambda: "Esc left the help window open: %s" % s.describe())

        # A later start from a launcher that holds the focus and hands on an
        # activation token: sway's "smart" policy focuses the window it is for
        # when it is on a visible workspace, its default marks it urgent.
        # Started from a shell, without a token, the second start asks for
        # one of its own.
        failures = []
        for policy, wanted, token in (("urgent", "urgent", True), ("smart", "focused", True),
                                      ("smart", "focused", False)):
            s.swaymsg("focus_on_window_activation", policy)
            second = s.start_command([launcher] + ([] if token else ["--no-token"]) + [s.binary])
            said = s.poll(lambda: "exit " in second.output() and second.output(), 15,
                          lambda: "the launcher did not see the second start end: %s"
                          % second.output())
            if token and "token " not in said:
                raise Failure("sway gave the launcher no activation token: %s" % said)
            if "exit 1" not in said:
                raise Failure("the second start did not exit with status 1: %s" % said)

            def forward():
                node = s.view(wid)
                return node is not None and bool(node.get(wanted))
            how = "with a launcher's activation token" if token else "without a token"
            try:
                s.poll(forward, 5, "", interval=0.1)
                print("focus_on_window_activation %s, a second start %s: the first window "
                      "is %s" % (policy, how, wanted))
            except Failure:
                failures.append("with focus_on_window_activation %s, after a second start "
                                "%s the first window is not %s: %s"
                                % (policy, how, wanted, s.describe()))
            s.end(second)
        if failures:
            raise Failure("\n".join(failures))

        # A key typed the moment wtype's keyboard appears can be lost on a
        # busy machine: Esc is pressed again while the window stays.
        for _ in range(3):
            s.key("Escape")
            try:
                status = first.wait_exit(3)
                break
            except Failure:
                continue
        else:
            status = first.wait_exit(1)
        if status != 0:
            raise Failure("Esc ended zempanel with status %d, not 0" % status)
        stored_state(s, "WindowState")
        # Nothing was asked of the compositor that it does not do.
        if "does not support" in first.output():
            raise Failure("zempanel asked for what Wayland does not do:\n%s" % first.output())


def scenario_wayland_launch(binary, source):
    """Started by a launcher with an activation token, the window is
    activated with it once shown: here sway is told not to focus the new
    window by itself, so only the token brings it the focus."""
    fixtures = os.path.join(source, "tests", "e2e", "fixtures")
    launcher = os.environ.get("ZEM_WAYLAND_LAUNCHER") or os.path.join(
        os.path.dirname(os.path.abspath(binary)), "tests", "e2e", "wayland_launcher")
    config = ('no_focus [title="^Control center$"]\n'
              "focus_on_window_activation smart\n")
    with WaylandSession(binary, os.path.join(fixtures, "applications"),
                        os.path.join(fixtures, "dpkg-info"), name="e2e-wayland-launch",
                        config=config) as s:
        launcher = s.runnable(launcher)
        started = s.start_command([launcher, s.binary])
        wid = s.window(started)
        s.poll(lambda: "token " in started.output(), 5,
               lambda: "sway gave the launcher no token: %s" % started.output())
        s.poll(lambda: (s.view(wid) or {}).get("focused"), 5,
               lambda: "the window started with a launcher's token did not get the "
               "focus: %s" % s.describe(), interval=0.1)
        s.key("Escape")
        said = s.poll(lambda: "exit " in started.output() and started.output(), 10,
                      lambda: "Esc did not end zempanel: %s" % started.output())
        if "exit 0" not in said or "does not support" in said:
            raise Failure("zempanel ended so: %s" % said)


SCENARIOS = {
    "raise_openbox": scenario_raise("openbox"),
    "raise_kwin_x11": scenario_raise("kwin_x11"),
    "raise_metacity": scenario_raise("metacity"),
    "raise_xfwm4": scenario_raise("xfwm4"),
    "wayland": scenario_wayland,
    "wayland_launch": scenario_wayland_launch,
}

if __name__ == "__main__":
    sys.exit(run_scenarios(SCENARIOS, sys.argv))
