#!/usr/bin/env python3
"""End-to-end scenarios of the real zempanel binary.

    e2e.py BINARY SOURCE_DIR SCENARIO

Each scenario starts the program on the fixture catalogue of fixtures/ (three
categories: System with Marker Tool and Second Tool, Hardware with Printer,
and Packages with the one qualifying package zemtestpkg) and uses it with the
mouse and the keyboard as a user would.  The settings scenarios use
fixtures/settings-tools instead, settings tools of several desktops as they
ship them.  The tools append their name to
~/launches, so the file tells which tool was started how often.
"""

import os
import shlex
import shutil
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from zemharness import Failure, Image, Session, read_settings, run_scenarios  # noqa: E402

PACKAGE = "zemtestpkg"
# As root, which the scenarios run as: no password is asked.
RECONFIGURE_SCRIPT = (
    "flock -n -s -E 75 /var/cache/debconf/config.dat true 2>/dev/null; if [ $? = 75 ]; then "
    "echo 'Another package manager is running; try again when it has finished.'; echo; "
    "echo 'Reconfiguration of package {0} failed. Press Enter to close terminal window.'; else "
    "if /usr/sbin/dpkg-reconfigure -p low {0}; then echo; "
    "echo 'Reconfiguration of package {0} has been finished. "
    "Press Enter to close terminal window.'; else echo; "
    "echo 'Reconfiguration of package {0} failed. "
    "Press Enter to close terminal window.'; fi; fi; read x;".format(PACKAGE))


def session(binary, source, name):
    fixtures = os.path.join(source, "tests", "e2e", "fixtures")
    return Session(binary, os.path.join(fixtures, "applications"),
                   os.path.join(fixtures, "dpkg-info"), name=name)


def lines_of(path):
    try:
        with open(path) as f:
            return f.read().split()
    except FileNotFoundError:
        return []


def centre(box):
    return (box[0] + box[2]) // 2, (box[1] + box[3]) // 2


def first_icon(s, lay, what):
    return s.poll(lambda: s.icon_box(lay), 10,
                  "the entry list shows no icon (%s)" % what, interval=0.2)


def settle(seconds=0.6):
    """Time for a wrongly repeated launch to show up before counting."""
    time.sleep(seconds)


def close_with_esc(s, app, wid):
    s.activate(wid)
    s.key("Escape")
    status = app.wait_exit(5)
    if status != 0:
        raise Failure("Esc ended zempanel with status %d, not 0" % status)


def stored_state(s, key):
    values = read_settings(s.settings_path())
    if values is None:
        raise Failure("no settings file %s after the window was closed" % s.settings_path())
    value = values.get(key)
    if not value or not value.startswith("@ByteArray(") or value == "@ByteArray()":
        raise Failure("settings hold %s=%r, not a saved state; all keys: %s"
                      % (key, value, sorted(values)))
    return value


def scenario_click(binary, source):
    """One click on an icon starts that tool, once; a click beside the icons
    starts nothing."""
    with session(binary, source, "e2e-click") as s:
        app = s.start()
        wid = s.window(app)
        lay = s.layout(wid)
        icon = first_icon(s, lay, "category System, first row, should show Marker Tool")
        launches = os.path.join(s.home, "launches")

        s.click(*centre(icon))
        s.poll(lambda: lines_of(launches), 10,
               "one click on the first icon at %s started nothing: %s was not written"
               % (centre(icon), launches))
        settle()
        if lines_of(launches) != ["marker-tool"]:
            raise Failure("one click on Marker Tool gave the starts %s, expected "
                          "just marker-tool" % lines_of(launches))

        # A click on the second icon starts the second tool.
        second = s.poll(lambda: s.icon_box(lay, column=1), 5,
                        "the entry list shows no second icon (Second Tool)")
        s.click(*centre(second))
        s.poll(lambda: len(lines_of(launches)) >= 2, 10,
               "a click on the second icon at %s started nothing; starts so far: %s"
               % (centre(second), lines_of(launches)))
        settle()
        if lines_of(launches) != ["marker-tool", "second-tool"]:
            raise Failure("clicks on Marker Tool and then Second Tool gave the starts "
                          "%s, expected marker-tool, second-tool" % lines_of(launches))

        # A click on empty space of the list starts nothing.
        s.click(lay.entry_right - 20, lay.entry_bottom - 20)
        settle(1.0)
        if len(lines_of(launches)) != 2:
            raise Failure("a click on empty space of the entry list started %s"
                          % lines_of(launches)[2:])
        if not app.running():
            raise Failure("zempanel ended (status %s) after starting tools"
                          % app.proc.returncode)


def scenario_keyboard(binary, source):
    """Tab reaches the category list, the filter field and the icons; Return
    on an icon starts it."""
    with session(binary, source, "e2e-keyboard") as s:
        app = s.start()
        wid = s.window(app)
        lay = s.layout(wid)
        first_icon(s, lay, "category System, first row, should show Marker Tool")
        s.activate(wid)
        launches = os.path.join(s.home, "launches")
        bottom = lay.window[1] + lay.window[3]
        panes = {
            "the category list": (lay.category_left, lay.category_top,
                                  lay.category_right, lay.category_bottom),
            "the filter field": (lay.category_left - 2, lay.category_bottom + 1,
                                 lay.category_right + 2, min(lay.category_bottom + 45, bottom - 1)),
            "the icons": (lay.entry_left, lay.entry_top, lay.entry_right, lay.entry_bottom),
            "the Close and Help buttons": (lay.window[0], lay.entry_bottom + 9,
                                           lay.window[0] + lay.window[2] - 1, bottom - 1),
        }

        def pictures():
            img = s.screenshot()
            return {name: img.crop(x0, y0, x1 - x0 + 1, y1 - y0 + 1).data
                    for name, (x0, y0, x1, y1) in panes.items()}
        before = pictures()
        reached = []
        presses = 0
        while "the icons" not in reached:
            if presses == 8:
                raise Failure("8 presses of Tab never showed the focus on the icons; "
                              "the focus showed on: %s" % (", ".join(reached) or "none of "
                              "the category list, the filter field and the icons"))
            s.key("Tab")
            presses += 1
            time.sleep(0.3)
            now = pictures()
            reached += [name for name in panes if now[name] != before[name]
                        and name not in reached]
        missing = [name for name in list(panes)[:2] if name not in reached]
        if missing:
            raise Failure("Tab reached the icons after %d presses without passing %s"
                          % (presses, " and ".join(missing)))

        s.key("Return")
        s.poll(lambda: lines_of(launches), 10,
               "Return on the icons (reached with %d Tabs) started nothing" % presses)
        s.key("Right")
        s.key("Return")
        s.poll(lambda: len(lines_of(launches)) >= 2, 10,
               "Right, Return on the icons started nothing; starts so far: %s"
               % lines_of(launches))
        settle()
        if lines_of(launches) != ["marker-tool", "second-tool"]:
            raise Failure("Return, Right, Return on the icons gave the starts %s, "
                          "expected marker-tool, second-tool" % lines_of(launches))


def scenario_search(binary, source):
    """A word of what a tool says about itself finds it, and the keyboard goes
    from typing to starting: Return in the filter field starts the one tool
    found; with two found it goes to the first, where Return starts it."""
    with session(binary, source, "e2e-search") as s:
        app = s.start()
        wid = s.window(app)
        lay = s.layout(wid)
        first_icon(s, lay, "category System, first row, should show Marker Tool")
        launches = os.path.join(s.home, "launches")
        s.activate(wid)

        # One of Printer's keywords; the find key puts the focus in the field.
        s.key("ctrl+f")
        s.type_text("paper")
        s.poll(lambda: len(s.category_rows(lay)) == 1 and s.icon_box(lay) is not None
               and s.icon_box(lay, column=1) is None, 10,
               lambda: "typing \"paper\" (a keyword of Printer) left %d category rows, "
               "expected Hardware with Printer alone" % len(s.category_rows(lay)), interval=0.2)
        s.key("Return")
        s.poll(lambda: lines_of(launches), 10,
               "Return in the filter field with one tool found started nothing")
        settle()
        if lines_of(launches) != ["printer"]:
            raise Failure("Return with Printer found gave the starts %s" % lines_of(launches))

        # Two words of the comment of both System tools, in another order.
        s.key("ctrl+f")
        s.type_text("start notes")
        s.poll(lambda: len(s.category_rows(lay)) == 1 and s.icon_box(lay, column=1) is not None,
               10, lambda: "typing \"start notes\" left %d category rows, expected System "
               "with Marker Tool and Second Tool" % len(s.category_rows(lay)), interval=0.2)
        s.key("Return")
        settle()
        if lines_of(launches) != ["printer"]:
            raise Failure("Return with two tools found started %s" % lines_of(launches)[1:])
        s.key("Return")
        s.poll(lambda: len(lines_of(launches)) >= 2, 10,
               "a second Return, on the first tool, started nothing")
        settle()
        if lines_of(launches) != ["printer", "marker-tool"]:
            raise Failure("Return, Return with two tools found gave the starts %s, expected "
                          "marker-tool after printer" % lines_of(launches))


def scenario_package(binary, source):
    """A click on a package icon hands zem-term exactly -T TITLE -e /bin/sh -c SCRIPT."""
    with session(binary, source, "e2e-package") as s:
        record = os.path.join(s.tmp, "zem-term.args")
        s.write_script("zem-term", (
            "#!/bin/sh\n"
            "# Stands in for the terminal: notes each argument, NUL-terminated.\n"
            "printf '%%s\\0' \"$@\" > %s.part && mv %s.part %s\n"
            % ((shlex.quote(record),) * 3)))
        app = s.start()
        wid = s.window(app)
        lay = s.layout(wid)
        first_icon(s, lay, "before choosing a category")
        rows = s.poll(lambda: (lambda r: r if len(r) == 3 else None)(s.category_rows(lay)),
                      10, lambda: "the category list should show 3 rows (System, "
                      "Hardware, Packages); painted rows: %s" % s.category_rows(lay),
                      interval=0.2)
        before = s.entry_pane(lay)
        top, bottom = rows[-1]
        s.click((lay.category_left + lay.category_right) // 2, (top + bottom) // 2)
        s.poll(lambda: s.entry_pane(lay) != before, 10,
               "a click on the last category row (Packages) did not change the entry list")
        icon = first_icon(s, lay, "category Packages should show %s" % PACKAGE)
        if s.icon_box(lay, column=1) is not None:
            raise Failure("category Packages shows a second icon, but only %s has a "
                          "config script with db_input" % PACKAGE)

        s.click(*centre(icon))
        s.poll(lambda: os.path.exists(record), 10,
               "a click on the package icon did not run zem-term (no %s)" % record)
        args = open(record, "rb").read().decode().split("\0")
        if args and args[-1] == "":
            args.pop()
        expected = ["-T", "Reconfigure package " + PACKAGE, "-e", "/bin/sh", "-c", RECONFIGURE_SCRIPT]
        if args != expected:
            raise Failure("zem-term got the arguments\n  %r\nexpected\n  %r" % (args, expected))
        if not app.running():
            raise Failure("zempanel ended (status %s) after starting zem-term"
                          % app.proc.returncode)


def scenario_esc(binary, source):
    """Esc ends the program with status 0 and leaves its state in the settings."""
    with session(binary, source, "e2e-esc") as s:
        app = s.start()
        wid = s.window(app)
        s.layout(wid)
        if os.path.exists(s.settings_path()):
            raise Failure("settings were written before the window was closed: %s"
                          % open(s.settings_path()).read())
        close_with_esc(s, app, wid)
        stored_state(s, "WindowState")
        stored_state(s, "SplitterState")


def scenario_restore(binary, source):
    """A dragged splitter is where it was left at the next start."""
    with session(binary, source, "e2e-restore") as s:
        app = s.start()
        wid = s.window(app)
        lay = s.layout(wid)
        first_icon(s, lay, "first start")
        shift = 200
        s.drag(lay.handle_x, lay.scan_y, lay.handle_x + shift, lay.scan_y)
        moved = s.poll(lambda: (lambda m: m if m.entry_left != lay.entry_left else None)(
            s.layout(wid)), 10, "dragging the splitter handle at x=%d by %d pixels did "
            "not move the entry list (left edge stays at x=%d)"
            % (lay.handle_x, shift, lay.entry_left), interval=0.2)
        if abs(moved.entry_left - (lay.entry_left + shift)) > 3:
            raise Failure("the entry list moved from x=%d to x=%d, expected about x=%d"
                          % (lay.entry_left, moved.entry_left, lay.entry_left + shift))
        close_with_esc(s, app, wid)
        saved = stored_state(s, "SplitterState")

        again = s.start()
        wid = s.window(again)
        back = s.layout(wid)
        first_icon(s, back, "second start")
        if (back.category_right, back.entry_left) != (moved.category_right, moved.entry_left):
            raise Failure("after the restart the category list ends at x=%d and the "
                          "entry list begins at x=%d; they were left at x=%d and x=%d "
                          "(at the first start x=%d and x=%d)"
                          % (back.category_right, back.entry_left, moved.category_right,
                             moved.entry_left, lay.category_right, lay.entry_left))
        close_with_esc(s, again, wid)
        if stored_state(s, "SplitterState") != saved:
            raise Failure("the splitter state changed over a start without a drag:\n"
                          "  %s\n  %s" % (saved, stored_state(s, "SplitterState")))


def scenario_second(binary, source):
    """A second start exits 1 at once and brings the first window back."""
    with session(binary, source, "e2e-second") as s:
        first = s.start()
        wid = s.window(first)
        s.layout(wid)
        s.x("xdotool", "windowminimize", "--sync", wid)
        s.poll(lambda: s.map_state(wid) != "IsViewable", 5,
               "xdotool windowminimize left the window viewable")

        second = s.start()
        status = second.wait_exit(6, "the second start, which should have exited 1 at once,")
        took = time.monotonic() - second.started
        if status != 1:
            raise Failure("the second start exited with status %d, not 1; its output:\n%s"
                          % (status, second.output()))
        if took > 1.5:
            raise Failure("the second start took %.2f s to exit; the first instance "
                          "should have answered at once" % took)
        print("second start exited 1 after %.2f s" % took)

        def back():
            return (s.map_state(wid) == "IsViewable"
                    and "_NET_WM_STATE_HIDDEN" not in s.net_wm_state(wid)
                    and s.active_window() == wid)
        s.poll(back, 5, lambda: "after the second start the first window is %s, "
               "%s, active window %s (expected viewable, not hidden, and %s active)"
               % (s.map_state(wid), s.net_wm_state(wid), s.active_window() or "none", wid),
               interval=0.1)
        if not first.running():
            raise Failure("the first instance ended (status %s) when the second started"
                          % first.proc.returncode)
        close_with_esc(s, first, wid)


# What each category row of the settings-tools fixture starts, row by row
# (the last row, Packages, is not clicked), on the desktops of the
# scenarios below: the platform's own category first, then the settings
# tools' categories, each tool in one.
SETTINGS_ROWS = {
    "XFCE": [["marked-clock"],                  # Machine
             ["print-queues", "xfce-screens"],  # Hardware
             ["connections"],                   # Network
             ["xfce-programs"],                 # System
             ["xfce-overview", "xfce-windows"]],  # Look and feel
    "GNOME": [["marked-clock"],                 # Machine
              ["print-queues"],                 # Hardware
              ["connections", "gnome-sharing"]],  # Network
}


def icon_in_column(s, lay, column, cell=128, icon=64):
    """Whether an icon is painted at the top of a grid cell of the first
    line: its label may be wider than the cell and reach into the next."""
    img = s.screenshot()
    centre_x = lay.entry_left + column * cell + cell // 2
    for yy in range(lay.entry_top, min(lay.entry_top + icon + 8, lay.entry_bottom)):
        for xx in range(centre_x - icon // 2, min(centre_x + icon // 2, lay.entry_right)):
            if img.pixel(xx, yy) != lay.background:
                return True
    return False


def settings_tools_on(desktop):
    def scenario(binary, source):
        """Under XDG_CURRENT_DESKTOP=desktop the desktop's settings tools
        are in their categories, between the platform's and Packages, and
        each starts with one click; those of other desktops, deleted ones
        and those whose program is missing are not there."""
        fixtures = os.path.join(source, "tests", "e2e", "fixtures")
        with Session(binary, os.path.join(fixtures, "settings-tools"),
                     os.path.join(fixtures, "dpkg-info"),
                     name="e2e-settings-%s" % desktop.lower()) as s:
            app = s.start(XDG_CURRENT_DESKTOP=desktop)
            wid = s.window(app)
            lay = s.layout(wid)
            first_icon(s, lay, "the first category, Machine")
            expected = SETTINGS_ROWS[desktop]
            rows = s.poll(lambda: (lambda r: r if len(r) == len(expected) + 1 else None)(
                              s.category_rows(lay)), 10,
                          lambda: "under %s the category list should show %d rows; "
                          "painted rows: %s" % (desktop, len(expected) + 1, s.category_rows(lay)),
                          interval=0.2)
            launches = os.path.join(s.home, "launches")
            started = []
            for number, (row, tools) in enumerate(zip(rows, expected)):
                if number > 0:
                    before = s.entry_pane(lay)
                    s.click((lay.category_left + lay.category_right) // 2, (row[0] + row[1]) // 2)
                    s.poll(lambda: s.entry_pane(lay) != before, 10,
                           "a click on category row %d did not change the entry list" % (number + 1))
                for column in range(len(tools) + 1):
                    if column == len(tools):
                        if icon_in_column(s, lay, column):
                            raise Failure("category row %d shows more than the %d tools %s"
                                          % (number + 1, len(tools), tools))
                        break
                    icon = s.icon_box(lay, column=column)
                    if icon is None or not icon_in_column(s, lay, column):
                        raise Failure("category row %d shows %d icons, expected the tools %s"
                                      % (number + 1, column, tools))
                    s.click(*centre(icon))
                    s.poll(lambda: len(lines_of(launches)) > len(started), 10,
                           "a click on icon %d of category row %d started nothing"
                           % (column + 1, number + 1))
                    started.append(tools[column])
                settle(0.3)
                if lines_of(launches) != started:
                    raise Failure("the clicks on the icons of rows 1 to %d started %s, "
                                  "expected %s" % (number + 1, lines_of(launches), started))
    return scenario


def scenario_atspi(binary, source):
    """What a screen reader sees through AT-SPI: the filter field and both
    lists named, the entries' comments as descriptions, a tool's default
    action starting it, a category's making it current, grabFocus on a row,
    and typing in the filter heard as insertions only."""
    with session(binary, source, "e2e-atspi") as s:
        address = s.accessibility_bus()
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.pop("NO_AT_BRIDGE", None)
        try:
            import pyatspi
        except ImportError:
            raise Failure("python3-pyatspi is not installed (scripts/install-deps)") from None
        from gi.repository import GLib

        app = s.start(**s.accessible_env())
        wid = s.window(app)
        s.layout(wid)
        launches = os.path.join(s.home, "launches")

        context = GLib.MainContext.default()

        def pump():
            """Lets the client library take in what the bus told it."""
            while context.pending():
                context.iteration(False)

        def program():
            pump()
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                candidate = desktop.getChildAtIndex(i)
                if candidate is not None and candidate.name == "zempanel":
                    return candidate
            return None
        root = s.poll(program, 15, "zempanel never showed up on the accessibility bus",
                      interval=0.2)

        def find(role):
            return pyatspi.findAllDescendants(root, lambda a: a.getRole() == role)

        def describe(acc):
            return "%s %r" % (acc.getRoleName(), acc.name)

        texts = find(pyatspi.ROLE_TEXT)
        if [t.name for t in texts] != ["Filter"]:
            raise Failure("the text fields are named %s, expected one named 'Filter'"
                          % [t.name for t in texts])
        filter_field = texts[0]
        lists = find(pyatspi.ROLE_LIST)
        names = [l.name for l in lists]
        if len(lists) != 2 or "" in names or names[0] == names[1]:
            raise Failure("the lists are named %s, expected two different names" % names)

        def rows(acc):
            return [acc.getChildAtIndex(i) for i in range(acc.childCount)]

        def by_captions(wanted):
            for l in lists:
                if [r.name for r in rows(l)][:len(wanted)] == wanted:
                    return l
            raise Failure("no list begins with the rows %s; the lists hold %s"
                          % (wanted, [[r.name for r in rows(l)] for l in lists]))
        categories = by_captions(["System", "Hardware", "Packages"])
        tools = by_captions(["Marker Tool", "Second Tool"])

        # Descriptions: the entries' comments.
        with open(os.path.join(source, "tests", "e2e", "fixtures", "applications",
                               "c-marker-tool.desktop")) as f:
            marker_comment = [l[8:].strip() for l in f if l.startswith("Comment=")][0]
        for row, want in ((rows(categories)[0], "Settings of the whole machine"),
                          (rows(categories)[1], "Devices attached to the machine"),
                          (rows(tools)[0], marker_comment)):
            if row.description != want:
                raise Failure("%s has the description %r, expected the entry's comment %r"
                              % (describe(row), row.description, want))

        # A tool's default action starts it, once.
        marker = rows(tools)[0]
        marker.queryAction().doAction(0)
        s.poll(lambda: lines_of(launches), 10, "the default action (%s) of Marker Tool "
               "started nothing" % marker.queryAction().getName(0))
        settle()
        if lines_of(launches) != ["marker-tool"]:
            raise Failure("the default action of Marker Tool gave the starts %s"
                          % lines_of(launches))

        # A category's default action makes it current: its tools appear.
        rows(categories)[1].queryAction().doAction(0)
        s.poll(lambda: [r.name for r in rows(tools)] == ["Printer"], 10,
               lambda: "after the default action of Hardware the tools are %s, not Printer"
               % [r.name for r in rows(tools)])

        # grabFocus puts the keyboard focus on a row.
        system = rows(categories)[0]
        if not system.queryComponent().grabFocus():
            raise Failure("grabFocus on %s failed" % describe(system))
        s.poll(lambda: system.getState().contains(pyatspi.STATE_FOCUSED), 5,
               "after grabFocus, %s is not focused" % describe(system))

        # Typing in the filter: insertions only, and the text as typed.
        heard = []
        def listen(event):
            if event.source == filter_field:
                heard.append((event.type, event.detail1, event.any_data))
        pyatspi.Registry.registerEventListener(listen, "object:text-changed")
        if not filter_field.queryComponent().grabFocus():
            raise Failure("grabFocus on the filter field failed")
        s.poll(lambda: filter_field.getState().contains(pyatspi.STATE_FOCUSED), 5,
               "after grabFocus the filter field is not focused")
        s.type_text("twork")
        s.key("Home")
        s.type_text("ne")

        def inserted():
            pump()
            return [h for h in heard if "insert" in h[0]]
        s.poll(lambda: len(inserted()) >= 7, 10, lambda: "typing twork, Home, ne into the "
               "filter field was heard as %s" % heard)
        settle()
        pump()
        deleted = [h for h in heard if "delete" in h[0]]
        if deleted:
            raise Failure("typing in the filter field was heard as %d deletions among %d "
                          "events: %s" % (len(deleted), len(heard), heard))
        text = filter_field.queryText().getText(0, -1)
        if text != "network":
            raise Failure("the filter field reads %r after typing twork, Home, ne" % text)
        pyatspi.Registry.deregisterEventListener(listen, "object:text-changed")


STRIPE_A, STRIPE_B = (0, 0, 255), (255, 255, 0)


def write_stripes_theme(s, sizes):
    """Puts the icon "zem-stripes" into the user's hicolor theme at `sizes`:
    each image in columns one pixel wide of two colours, so that any
    scaling shows."""
    root = os.path.join(s.home, ".local", "share", "icons", "hicolor")
    dirs = ["%dx%d/apps" % (n, n) for n in sizes]
    os.makedirs(root, exist_ok=True)
    with open(os.path.join(root, "index.theme"), "w") as f:
        f.write("[Icon Theme]\nName=Hicolor\nDirectories=%s\n" % ",".join(dirs))
        for n, d in zip(sizes, dirs):
            f.write("\n[%s]\nSize=%d\nContext=Applications\nType=Fixed\n" % (d, n))
    for n, d in zip(sizes, dirs):
        os.makedirs(os.path.join(root, d), exist_ok=True)
        row = b"".join(bytes(STRIPE_B if x % 2 else STRIPE_A) for x in range(n))
        s.save_png(Image(n, n, row * n), os.path.join(root, d, "zem-stripes.png"))


def stripes_box(img, x0, y0, x1, y1):
    """The box (x0, y0, x1, y1) of the stripe colours within the area."""
    xs, ys = [], []
    for yy in range(y0, y1 + 1):
        for xx in range(x0, x1 + 1):
            if img.pixel(xx, yy) in (STRIPE_A, STRIPE_B):
                xs.append(xx)
                ys.append(yy)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def scenario_scaled(binary, source):
    """With QT_SCALE_FACTOR=2 a category icon and a tool icon are drawn with
    the screen's own pixels: 64 and 128 pixels wide, from the theme's images
    of those sizes, one screen column per image column."""
    fixtures = os.path.join(source, "tests", "e2e", "fixtures")
    with session(binary, source, "e2e-scaled") as s:
        applications = os.path.join(s.tmp, "applications")
        shutil.copytree(os.path.join(fixtures, "applications"), applications)
        for name, old in (("a-system.desktop", "Icon=preferences-system"),
                          ("c-marker-tool.desktop", "Icon=utilities-terminal")):
            path = os.path.join(applications, name)
            with open(path) as f:
                text = f.read()
            with open(path, "w") as f:
                f.write(text.replace(old, "Icon=zem-stripes"))
        s.applications = applications
        write_stripes_theme(s, [32, 64, 128])

        # At 96 DPI, as the sizes above are for; Xvfb reports its own.
        app = s.start(QT_SCALE_FACTOR="2", QT_FONT_DPI="96")
        wid = s.window(app)
        lay = s.layout(wid, timeout=20, scale=2)
        for what, area, side in (
                ("the category System", (lay.category_left, lay.category_top,
                                         lay.category_right,
                                         min(lay.category_top + 120, lay.category_bottom)), 64),
                ("the tool Marker Tool", (lay.entry_left, lay.entry_top,
                                          min(lay.entry_left + 256, lay.entry_right),
                                          min(lay.entry_top + 256, lay.entry_bottom)), 128)):
            box = s.poll(lambda: stripes_box(s.screenshot(), *area), 10,
                         "no icon of %s painted" % what, interval=0.2)
            img = s.last_image
            width, height = box[2] - box[0] + 1, box[3] - box[1] + 1
            if (width, height) != (side, side):
                raise Failure("the icon of %s is %dx%d pixels on the screen, not %dx%d"
                              % (what, width, height, side, side))
            y = (box[1] + box[3]) // 2
            drawn = [img.pixel(x, y) for x in range(box[0], box[2] + 1)]
            want = [STRIPE_B if i % 2 else STRIPE_A for i in range(side)]
            if drawn != want:
                wrong = sum(1 for a, b in zip(drawn, want) if a != b)
                raise Failure("the icon of %s is not drawn with the screen's pixels: %d of "
                              "its %d columns are not of their image column's colour"
                              % (what, wrong, side))
        close_with_esc(s, app, wid)


QT5CT_COLOURS = "/usr/share/qt5ct/colors"


def scheme_colours(name):
    """Text, Midlight, Base and Window of a qt5ct colour scheme, as RGB
    tuples."""
    with open(os.path.join(QT5CT_COLOURS, name + ".conf")) as f:
        for line in f:
            if line.startswith("active_colors="):
                colours = [c.strip()[3:] for c in line.split("=", 1)[1].split(",")]
                rgb = [tuple(int(c[i:i + 2], 16) for i in (0, 2, 4)) for c in colours]
                return {"text": rgb[6], "midlight": rgb[3], "base": rgb[9], "window": rgb[10]}
    raise Failure("no active colours in the qt5ct scheme %s" % name)


def contrast(a, b):
    """The contrast ratio of two colours by their relative luminance."""
    def luminance(rgb):
        def linear(c):
            c /= 255.0
            return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
        r, g, b = (linear(c) for c in rgb)
        return 0.2126 * r + 0.7152 * g + 0.0722 * b
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def use_scheme(s, name):
    """Makes `name` the qt5ct colour scheme; a program running with the
    qt5ct platform theme takes it up at once."""
    folder = os.path.join(s.config, "qt5ct")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "qt5ct.conf")
    with open(path + ".new", "w") as f:
        f.write("[Appearance]\ncolor_scheme_path=%s/%s.conf\ncustom_palette=true\n"
                "style=Fusion\nicon_theme=Adwaita\n" % (QT5CT_COLOURS, name))
    os.rename(path + ".new", path)


def scenario_schemes(binary, source):
    """Under the qt5ct colour schemes, switched while the window is open, the
    lists' text reads (4.5 : 1 at least) and they keep the scheme's Midlight
    where the text reads on it."""
    schemes = ["simple", "airy", "darker", "sand", "waves", "dusk", "ia_ora"]
    if not all(os.path.exists(os.path.join(QT5CT_COLOURS, n + ".conf")) for n in schemes):
        raise Failure("qt5ct's colour schemes are not installed (scripts/install-deps)")
    with session(binary, source, "e2e-schemes") as s:
        use_scheme(s, schemes[0])
        app = s.start(QT_QPA_PLATFORMTHEME="qt5ct")
        wid = s.window(app)
        lay = s.layout(wid)
        first_icon(s, lay, "the first category, System")
        margin = (lay.window[0] + 3, lay.scan_y)
        corners = ((lay.category_left + 1, lay.category_bottom - 1),
                   (lay.entry_left + 1, lay.entry_bottom - 1))
        for name in schemes:
            use_scheme(s, name)
            colours = scheme_colours(name)
            text, midlight = colours["text"], colours["midlight"]
            # Each scheme has a window colour of its own.
            s.poll(lambda: s.screenshot().pixel(*margin) == colours["window"], 10,
                   lambda: "the window did not take up the scheme %s: its margin is %s, "
                   "not %s" % (name, s.last_image.pixel(*margin), colours["window"]),
                   interval=0.2)
            # Taken up once the lists are painted in a colour of the scheme,
            # or black or white.
            # The two lists are where they were: their background is read at
            # their lower left corners.
            painted = {s.last_image.pixel(x, y) for x, y in corners}
            if len(painted) != 1:
                raise Failure("under %s the two lists are painted in the colours %s"
                              % (name, sorted(painted)))
            background = painted.pop()
            ratio = contrast(text, background)
            print("scheme %-7s text #%02x%02x%02x on #%02x%02x%02x: %.1f : 1 (on its "
                  "Midlight: %.1f : 1)" % ((name,) + text + background
                                            + (ratio, contrast(text, midlight))))
            if ratio < 4.5:
                raise Failure("under %s the lists' text reads at %.1f : 1 only" % (name, ratio))
            if contrast(text, midlight) >= 4.5 and background != midlight:
                raise Failure("under %s the lists are painted %s, not the scheme's Midlight "
                              "%s that the text reads on" % (name, background, midlight))
        close_with_esc(s, app, wid)


SCENARIOS = {
    "click": scenario_click,
    "keyboard": scenario_keyboard,
    "package": scenario_package,
    "search": scenario_search,
    "esc": scenario_esc,
    "restore": scenario_restore,
    "second": scenario_second,
    "settings_xfce": settings_tools_on("XFCE"),
    "settings_gnome": settings_tools_on("GNOME"),
    "atspi": scenario_atspi,
    "scaled": scenario_scaled,
    "schemes": scenario_schemes,
}

if __name__ == "__main__":
    sys.exit(run_scenarios(SCENARIOS, sys.argv))
