"""Drives the real zempanel binary the way a user does.

Every run gets a private X server (Xvfb, 1920x1080x24) with a window manager
(openbox unless the scenario asks for another), a temporary HOME,
XDG_CONFIG_HOME and XDG_RUNTIME_DIR, and a private mount namespace in which the two fixed catalogue folders,
/usr/share/applications and /var/lib/dpkg/info, are fixture trees bound over
the real ones.  The mounts vanish with the namespace; every process started
here is ended by its id when the session closes, and is killed by the kernel
should this script die first.

Only the Python standard library and the X tools of scripts/install-deps are
used: xdotool, xwininfo, xprop, ImageMagick's import, and the window managers.
"""

import contextlib
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP_RETURN_CODE = 77
SCREEN_WIDTH, SCREEN_HEIGHT = 1920, 1080
WINDOW_TITLE = "Control center"
AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# How each window manager is started on the session's display.  Each gets the
# session's empty HOME, so it runs with its default settings (kwin_x11's focus
# stealing prevention at Low, say); none needs a session bus but xfwm4, whose
# settings daemon is started by the bus of its own it is given.
WINDOW_MANAGERS = {
    "openbox": (["openbox", "--sm-disable"], {}),
    "kwin_x11": (["kwin_x11", "--replace"], {"KWIN_COMPOSE": "N"}),
    "metacity": (["metacity", "--replace"], {"GSETTINGS_BACKEND": "memory"}),
    "xfwm4": (["xfwm4", "--replace", "--compositor=off"], {}),
}


class Failure(Exception):
    """The program did not behave as a user expects."""


class Skipped(Exception):
    """The machine cannot run the scenario (no mount namespace)."""


def _die_with_parent():
    # Runs in the child between fork and exec: the kernel kills it should the
    # harness be killed (a ctest time-out, say) before it can clean up.
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def _end(proc, grace=3.0):
    """Ends a process this harness started, by its id, and reaps it."""
    if proc is None or proc.poll() is not None:
        return
    with contextlib.suppress(ProcessLookupError):
        proc.terminate()
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        with contextlib.suppress(ProcessLookupError):
            proc.kill()
        proc.wait()


def namespace_command():
    """The command prefix that runs a program in a private mount namespace."""
    if shutil.which("unshare") is None:
        raise Failure("unshare (util-linux) is not installed")
    if os.geteuid() == 0:
        return ["unshare", "--mount", "--propagation", "private", "--"]
    probe = subprocess.run(["unshare", "-r", "-m", "true"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                           text=True)
    if probe.returncode != 0:
        raise Skipped("not root, and user namespaces are not allowed here "
                      "(unshare -r -m: %s)" % probe.stderr.strip())
    return ["unshare", "-r", "-m", "--"]


# Runs inside the new namespace: bind the fixture trees over the two fixed
# folders, then become the program (so its pid is the one we started).
_MOUNT_AND_EXEC = (
    'mount --bind "$1" /usr/share/applications || exit 125\n'
    'mount --bind "$2" /var/lib/dpkg/info || exit 125\n'
    'shift 2\n'
    'exec "$@"\n')


class Image:
    """A screenshot as raw RGB bytes."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def crop(self, x, y, w, h):
        rows = [self.data[((y + r) * self.width + x) * 3:
                          ((y + r) * self.width + x + w) * 3] for r in range(h)]
        return Image(w, h, b"".join(rows))


class MirroredImage:
    """An image seen in a mirror: x counts from the right edge."""

    def __init__(self, image):
        self.image, self.width, self.height = image, image.width, image.height

    def pixel(self, x, y):
        return self.image.pixel(self.width - 1 - x, y)


class Layout:
    """Where the panes of the main window are, in screen coordinates."""

    def __init__(self, **kw):
        self.__dict__.update(kw)

    def __repr__(self):
        return "Layout(%s)" % ", ".join(
            "%s=%s" % kv for kv in sorted(self.__dict__.items()))


class App:
    """One start of the program."""

    def __init__(self, session, proc, started):
        self.session, self.proc, self.started = session, proc, started
        self.pid = proc.pid

    def running(self):
        return self.proc.poll() is None

    def wait_exit(self, timeout, what="zempanel"):
        """The exit status, or a Failure when it is still running then."""
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("%s (pid %d) still runs %.1f s after it was started"
                          % (what, self.pid, time.monotonic() - self.started)) from None

    def output(self):
        with open(self.session.log_path(self), errors="replace") as f:
            return f.read()


class Session:
    """A private desktop for the program; use it as a context manager."""

    def __init__(self, binary, applications, dpkg_info, name="e2e",
                 window_manager="openbox", keep_dir=None):
        self.binary = os.path.abspath(binary)
        self.applications = os.path.abspath(applications)
        self.dpkg_info = os.path.abspath(dpkg_info)
        self.name = name
        self.window_manager = window_manager
        self.keep_dir = keep_dir or os.getcwd()
        self.apps = []
        self.others = []
        self.xvfb = self.wm = self.bus = None
        self.last_image = None
        self.tmp = None

    # -- set-up and tear-down ------------------------------------------------

    def __enter__(self):
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
        signal.signal(signal.SIGHUP, lambda *_: sys.exit(129))
        for tool in ("Xvfb", "xdotool", "xwininfo", "xprop", "import"):
            if shutil.which(tool) is None:
                raise Failure("%s is not installed (scripts/install-deps)" % tool)
        if not os.access(self.binary, os.X_OK):
            raise Failure("no program at %s" % self.binary)
        self.namespace = namespace_command()
        with contextlib.suppress(FileNotFoundError):
            os.remove(self.failure_picture_path())
        self.tmp = tempfile.mkdtemp(prefix="zem-%s-" % self.name)
        self.home = self._dir("home")
        self.config = self._dir("config")
        self.runtime = self._dir("runtime", 0o700)
        self.bin = self._dir("bin")
        self.logs = self._dir("logs")
        try:
            self._start_display()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, exc_type, exc, tb):
        if exc_type is not None and issubclass(exc_type, Failure):
            notes = [str(exc)]
            picture = self.keep_failure_picture()
            if picture:
                notes.append("the screen at that moment: %s" % picture)
            for app in self.apps:
                text = app.output().strip()
                if text:
                    notes.append("output of zempanel pid %d:\n%s" % (app.pid, text[-2000:]))
            exc.args = ("\n".join(notes),)
        for app in self.apps:
            _end(app.proc)
        for proc in reversed(self.others):
            _end(proc)
        _end(self.wm)
        _end(self.bus)
        _end(self.xvfb)
        if self.tmp:
            shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    def _dir(self, name, mode=0o755):
        path = os.path.join(self.tmp, name)
        os.mkdir(path, mode)
        os.chmod(path, mode)
        return path

    def _popen(self, argv, log, env=None, **kw):
        out = open(os.path.join(self.logs, log), "ab")
        try:
            return subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=out,
                                    stderr=subprocess.STDOUT,
                                    env=env or self.env(),
                                    preexec_fn=_die_with_parent, **kw)
        finally:
            out.close()

    def _start_display(self):
        read_end, write_end = os.pipe()
        try:
            self.xvfb = self._popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                 "%dx%dx24" % (SCREEN_WIDTH, SCREEN_HEIGHT), "-nolisten", "tcp",
                 "-noreset"],
                "xvfb.log", env=self._base_env(), pass_fds=(write_end,))
            os.close(write_end)
            write_end = -1
            number = b""
            deadline = time.monotonic() + 15
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or self.xvfb.poll() is not None:
                    raise Failure("Xvfb did not start: %s" % self._log("xvfb.log"))
                if select.select([read_end], [], [], left)[0]:
                    chunk = os.read(read_end, 16)
                    if not chunk:
                        raise Failure("Xvfb did not start: %s" % self._log("xvfb.log"))
                    number += chunk
        finally:
            os.close(read_end)
            if write_end >= 0:
                os.close(write_end)
        self.display = ":" + number.decode().strip()
        if self.window_manager:
            wm = self.window_manager
            argv, extra = WINDOW_MANAGERS[wm]
            if shutil.which(argv[0]) is None:
                raise Failure("%s is not installed (scripts/install-deps)" % argv[0])
            env = self.env(**extra)
            if wm == "xfwm4":
                env["DBUS_SESSION_BUS_ADDRESS"] = self._start_bus()
            self.wm = self._popen(argv, "%s.log" % wm, env=env)
            self.poll(lambda: "window id" in self.x("xprop", "-root",
                                                    "_NET_SUPPORTING_WM_CHECK",
                                                    check=False)
                      or self.wm.poll() is not None,
                      20, "%s did not take the display" % wm)
            if self.wm.poll() is not None:
                raise Failure("%s ended at once: %s" % (wm, self._log("%s.log" % wm)))
            self._wait_until_managing(wm)

    def _wait_until_managing(self, wm):
        """Waits until the window manager manages a window of its own: it
        names itself on the root window before its start-up is done, and a
        window mapped in between can be lost for good (openbox, about once
        in 100 loaded runs; a probe window is lost the same way, so one that
        is not taken soon is made again)."""
        def managed(probe):
            ids = self.x("xdotool", "search", "--onlyvisible", "--pid", str(probe.pid),
                         "--name", "^zem-wm-probe$", check=False).split()
            return ids and "window state" in self.x("xprop", "-id", ids[0], "WM_STATE",
                                                    check=False)
        deadline = time.monotonic() + 20
        while True:
            probe = self._popen(["xmessage", "-title", "zem-wm-probe", "probe"], "wm-probe.log")
            try:
                with contextlib.suppress(Failure):
                    self.poll(lambda: managed(probe), 2, "")
                    break
            finally:
                _end(probe)
            if time.monotonic() >= deadline:
                raise Failure("%s did not manage a window within 20 s" % wm)
        self.poll(lambda: not self.x("xdotool", "search", "--name", "^zem-wm-probe$",
                                     check=False).split(),
                  10, "the window manager's probe window did not go away")

    def _start_bus(self):
        """A session bus of the session's own; its address."""
        address = "unix:path=" + os.path.join(self.runtime, "bus")
        self.bus = self._popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                "--address=" + address], "dbus.log")
        self.poll(lambda: os.path.exists(os.path.join(self.runtime, "bus")), 10,
                  lambda: "the session bus did not start: %s" % self._log("dbus.log"))
        return address

    def accessibility_bus(self):
        """Starts a private session bus with the accessibility bus behind
        it, as a desktop has them; returns the session bus address.  A
        program started with it and accessibility switched on
        (accessible_env) shows itself to AT-SPI clients on that bus."""
        if shutil.which("dbus-daemon") is None or not os.path.exists(AT_SPI_BUS_LAUNCHER):
            raise Failure("dbus-daemon or at-spi-bus-launcher is not installed "
                          "(scripts/install-deps)")
        read_end, write_end = os.pipe()
        try:
            # The services it starts get its environment: the accessibility
            # bus's launcher needs the display, where it publishes the bus.
            bus = self._popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                               "--print-address=%d" % write_end],
                              "dbus.log", env=self.env(), pass_fds=(write_end,))
            self.others.append(bus)
            os.close(write_end)
            write_end = -1
            address = b""
            deadline = time.monotonic() + 10
            while not address.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([read_end], [], [], left)[0]:
                    raise Failure("dbus-daemon gave no address: %s" % self._log("dbus.log"))
                chunk = os.read(read_end, 256)
                if not chunk:
                    raise Failure("dbus-daemon gave no address: %s" % self._log("dbus.log"))
                address += chunk
        finally:
            os.close(read_end)
            if write_end >= 0:
                os.close(write_end)
        address = address.decode().strip()
        # The toolkit waits for the accessibility bus to appear on the
        # session bus and does not start it; asking for its address does.
        asked = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                               env=self.env(DBUS_SESSION_BUS_ADDRESS=address),
                               stdin=subprocess.DEVNULL, capture_output=True, text=True,
                               timeout=15, preexec_fn=_die_with_parent)
        if asked.returncode != 0:
            raise Failure("the accessibility bus did not start: %s" % asked.stderr.strip())
        self.bus_address = address
        return address

    def accessible_env(self):
        """The environment that has the program talk to the private
        accessibility bus of accessibility_bus()."""
        return {"DBUS_SESSION_BUS_ADDRESS": self.bus_address, "QT_ACCESSIBILITY": "1",
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    def _log(self, name):
        with open(os.path.join(self.logs, name), errors="replace") as f:
            return f.read().strip() or "(no output)"

    def _base_env(self):
        env = {
            # An ordinary Debian user's PATH, with no sbin: a command that
            # finds a program only there would fail on users' desktops.
            "PATH": self.bin + ":/usr/local/bin:/usr/bin:/bin",
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config,
            "XDG_RUNTIME_DIR": self.runtime,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            # A session bus address where there is none: the connection fails
            # at once.  With no address at all, libdbus would fork a helper to
            # start a bus (X11 autolaunch) from the threaded program, and a
            # child forked from a threaded sanitizer build can deadlock.
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self.runtime, "no-session-bus"),
        }
        # Sanitiser builds need their options passed through.
        for key in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TMPDIR"):
            if key in os.environ:
                env[key] = os.environ[key]
        return env

    def env(self, **extra):
        env = self._base_env()
        env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb",
                   NO_AT_BRIDGE="1", QT_ACCESSIBILITY="0")
        env.update(extra)
        return env

    # -- helpers -------------------------------------------------------------

    def poll(self, condition, timeout, message, interval=0.05):
        """Waits until condition() is true; its last true value is returned."""
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() >= deadline:
                raise Failure(message() if callable(message) else message)
            time.sleep(interval)

    def x(self, *argv, check=True, timeout=10):
        """Runs an X tool on the session's display; returns its output."""
        try:
            done = subprocess.run(argv, env=self.env(), stdin=subprocess.DEVNULL,
                                  capture_output=True, text=True, timeout=timeout,
                                  preexec_fn=_die_with_parent)
        except subprocess.TimeoutExpired:
            raise Failure("%s did not finish within %d s" % (" ".join(argv), timeout)) from None
        if check and done.returncode != 0:
            raise Failure("%s failed (%d): %s" % (" ".join(argv), done.returncode,
                                                  done.stderr.strip()))
        return done.stdout

    def write_script(self, name, text):
        """Puts an executable script first on the program's PATH."""
        path = os.path.join(self.bin, name)
        with open(path, "w") as f:
            f.write(text)
        os.chmod(path, 0o755)
        return path

    def end(self, app):
        """Ends a start of the program (or a helper) before the session does."""
        _end(app.proc)

    def end_helper(self, proc):
        _end(proc)

    def start_helper(self, argv, **extra_env):
        """Starts another program on the display, ended with the session;
        its output goes to helper_log(proc)."""
        log = "helper-%d-%s.log" % (len(self.others), os.path.basename(argv[0]))
        proc = self._popen(argv, log, env=self.env(**extra_env))
        proc.log = os.path.join(self.logs, log)
        self.others.append(proc)
        return proc

    @staticmethod
    def helper_output(proc):
        with open(proc.log, errors="replace") as f:
            return f.read()

    def window_of(self, proc, title, timeout=15):
        """The id of the visible window titled `title` of a helper."""
        def find():
            if proc.poll() is not None:
                raise Failure("%s ended (status %s) before showing its window"
                              % (title, proc.returncode))
            ids = self.x("xdotool", "search", "--onlyvisible", "--name", "^%s$" % title,
                         check=False).split()
            return ids[0] if ids else None
        return self.poll(find, timeout, "no visible window titled \"%s\" within %d s"
                         % (title, timeout))

    def stacking(self):
        """The ids of the managed windows, bottom first, as decimal strings."""
        out = self.x("xprop", "-root", "_NET_CLIENT_LIST_STACKING", check=False)
        return [str(int(w.strip(), 16)) for w in out.partition("#")[2].split(",") if w.strip()]

    def settings_path(self):
        return os.path.join(self.config, "zem", "zempanel.conf")

    def log_path(self, app):
        return os.path.join(self.logs, "zempanel-%d.log" % app.pid)

    # -- the program ---------------------------------------------------------

    def start(self, **extra_env):
        return self.start_command([self.binary], **extra_env)

    def start_command(self, command, **extra_env):
        """Runs `command` in the fixture namespace, as the program is run."""
        argv = self.namespace + ["sh", "-c", _MOUNT_AND_EXEC, "zem-namespace",
                                 self.applications, self.dpkg_info] + command
        started = time.monotonic()
        proc = self._popen(argv, "starting.log", env=self.env(**extra_env))
        app = App(self, proc, started)
        self.apps.append(app)
        os.rename(os.path.join(self.logs, "starting.log"), self.log_path(app))
        return app

    def window(self, app, timeout=15, title=None):
        """The id of the program's visible main window, once it is mapped."""
        title = title or WINDOW_TITLE
        def find():
            if not app.running():
                raise Failure("zempanel exited with status %s before showing a "
                              "window; its output:\n%s" % (app.proc.returncode,
                                                           app.output()))
            # --all: by itself xdotool takes a window that meets any one
            # of the conditions, and the title would go unchecked.
            ids = self.x("xdotool", "search", "--all", "--onlyvisible", "--pid",
                         str(app.pid), "--name", "^%s$" % title,
                         check=False).split()
            return ids[0] if ids else None
        def failure():
            names = [self.x("xdotool", "getwindowname", w, check=False).strip()
                     for w in self.x("xdotool", "search", "--pid", str(app.pid),
                                     check=False).split()]
            return ("no visible window titled \"%s\" of pid %d within %d s; its "
                    "windows: %s; its output:\n%s" % (title, app.pid, timeout, names,
                                                     app.output()))
        return self.poll(find, timeout, failure)

    def geometry(self, wid):
        """x, y, width, height of a window's inside, in screen coordinates."""
        info = self.x("xwininfo", "-id", wid)
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return tuple(int(values[k]) for k in ("Absolute upper-left X",
                                              "Absolute upper-left Y",
                                              "Width", "Height"))

    def map_state(self, wid):
        for line in self.x("xwininfo", "-id", wid).splitlines():
            if "Map State:" in line:
                return line.split(":", 1)[1].strip()
        return "?"

    def net_wm_state(self, wid):
        return self.x("xprop", "-id", wid, "_NET_WM_STATE", check=False).strip()

    def active_window(self):
        return self.x("xdotool", "getactivewindow", check=False).strip()

    def activate(self, wid):
        self.x("xdotool", "windowactivate", "--sync", wid)

    def screenshot(self, path=None):
        """The whole screen; also saved as PNG when a path is given."""
        raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                             env=self.env(), capture_output=True, timeout=20,
                             preexec_fn=_die_with_parent)
        if raw.returncode != 0 or len(raw.stdout) != SCREEN_WIDTH * SCREEN_HEIGHT * 3:
            raise Failure("screenshot failed: %s" % raw.stderr.decode(errors="replace"))
        self.last_image = Image(SCREEN_WIDTH, SCREEN_HEIGHT, raw.stdout)
        if path:
            self.save_png(self.last_image, path)
        return self.last_image

    def save_png(self, image, path):
        subprocess.run(["convert", "-size", "%dx%d" % (image.width, image.height),
                        "-depth", "8", "rgb:-", path], input=image.data,
                       check=True, timeout=30)

    def failure_picture_path(self):
        return os.path.join(self.keep_dir, "%s-failure.png" % self.name)

    def keep_failure_picture(self):
        """Saves the screen as it is now beside the test; returns the path."""
        if not self.tmp or self.xvfb is None or self.xvfb.poll() is not None:
            return None
        path = self.failure_picture_path()
        try:
            self.screenshot(path)
        except Exception:  # the failure message matters more than the picture
            return None
        return path

    def stable_screenshot(self, timeout=10, path=None):
        """A screenshot taken once the screen stopped changing."""
        previous = self.screenshot()
        def settled():
            nonlocal previous
            time.sleep(0.2)
            current = self.screenshot()
            same = current.data == previous.data
            previous = current
            return current if same else None
        image = self.poll(settled, timeout, "the screen kept changing for %d s" % timeout)
        if path:
            self.save_png(image, path)
        return image

    # -- finding the panes on the screen -------------------------------------

    def layout(self, wid, timeout=10, mirrored=False, scale=1, scan_at=60):
        """Finds the category list, the splitter handle and the entry list.

        mirrored: the window is laid out right to left, the category list on
        the right; the scan runs in the mirror image and the coordinates it
        gives back are the screen's.  scan_at: the height of the scan's row,
        in per cent of the window's.

        scale: the program's QT_SCALE_FACTOR, which scales the margin too.

        Both lists are painted in one flat colour (the palette's Midlight)
        on the window's background; the entry list reaches to the window's
        right edge less the splitter's 8 pixel margin.  The scan runs along
        a row at 60 % of the window's height unless told otherwise, below the
        icons of a small catalogue.  Retries until the window has been
        painted."""
        last = ["nothing painted"]

        def scan():
            left, top, width, height = self.geometry(wid)
            shot = self.screenshot()
            img = MirroredImage(shot) if mirrored else shot
            screen_left = left
            if mirrored:
                left = img.width - (left + width)
            if left < 0 or top < 0 or left + width > img.width or top + height > img.height:
                last[0] = "window %dx%d+%d+%d is not wholly on the screen" % (
                    width, height, left, top)
                return None
            y = top + height * scan_at // 100
            margin = 8 * scale
            x = left + width - margin - 3
            flat = img.pixel(x, y)
            if img.pixel(left + width - 2, y) == flat:
                last[0] = "no margin right of the entry list at y=%d" % y
                return None
            while x > left and img.pixel(x - 1, y) == flat:
                x -= 1
            entry_left = x
            x -= 1
            while x > left and img.pixel(x, y) != flat:
                x -= 1
            category_right = x
            while x > left and img.pixel(x - 1, y) == flat:
                x -= 1
            category_left = x
            if category_right <= category_left or entry_left - category_right > 40:
                last[0] = ("no category list left of the entry list at y=%d "
                           "(entry list from x=%d)" % (y, entry_left))
                return None
            def vertical(x0):
                t = y
                while t > top and img.pixel(x0, t - 1) == flat:
                    t -= 1
                b = y
                while b < top + height - 1 and img.pixel(x0, b + 1) == flat:
                    b += 1
                return t, b
            entry_top, entry_bottom = vertical(entry_left + 1)
            category_top, category_bottom = vertical(category_left + 1)
            entry_right = left + width - margin - 1
            handle_x = (category_right + entry_left) // 2
            if mirrored:
                back = lambda x: img.width - 1 - x  # noqa: E731
                category_left, category_right = back(category_right), back(category_left)
                entry_left, entry_right = back(entry_right), back(entry_left)
                handle_x = back(handle_x)
            return Layout(window=(screen_left, top, width, height), background=flat,
                          category_left=category_left, category_right=category_right,
                          category_top=category_top, category_bottom=category_bottom,
                          entry_left=entry_left, entry_right=entry_right,
                          entry_top=entry_top, entry_bottom=entry_bottom,
                          handle_x=handle_x, scan_y=y, mirrored=mirrored,
                          image=shot)
        return self.poll(scan, timeout, lambda: "could not find the two lists "
                         "in the window: " + last[0], interval=0.2)

    def category_rows(self, lay, image=None):
        """The vertical extents of the painted rows of the category list."""
        img = image or self.screenshot()
        x0, x1 = lay.category_left + 1, lay.category_right - 1
        busy = []
        for yy in range(lay.category_top, lay.category_bottom + 1):
            row = img.data[(yy * img.width + x0) * 3:(yy * img.width + x1) * 3]
            busy.append(row != bytes(lay.background) * (x1 - x0))
        rows, start = [], None
        for i, b in enumerate(busy + [False]):
            if b and start is None:
                start = i
            elif not b and start is not None:
                rows.append((lay.category_top + start, lay.category_top + i - 1))
                start = None
        return rows

    def icon_box(self, lay, column=0, image=None, cell=128):
        """Bounding box (x0, y0, x1, y1) of what is painted in the entry
        list's grid cell of the first line and the given column, or None
        when that cell is empty."""
        img = image or self.screenshot()
        bg = lay.background
        x0 = lay.entry_left + column * cell
        xs, ys = [], []
        for yy in range(lay.entry_top, min(lay.entry_top + cell, lay.entry_bottom)):
            for xx in range(x0, min(x0 + cell, lay.entry_right)):
                if img.pixel(xx, yy) != bg:
                    xs.append(xx)
                    ys.append(yy)
        if not xs:
            return None
        return min(xs), min(ys), max(xs), max(ys)

    def entry_pane(self, lay, image=None):
        img = image or self.screenshot()
        return img.crop(lay.entry_left, lay.entry_top,
                        lay.entry_right - lay.entry_left + 1,
                        lay.entry_bottom - lay.entry_top + 1).data

    def click(self, x, y):
        self.x("xdotool", "mousemove", "--sync", str(x), str(y))
        time.sleep(0.05)
        self.x("xdotool", "click", "1")

    def key(self, *keys):
        self.x("xdotool", "key", "--clearmodifiers", *keys)

    def type_text(self, text):
        self.x("xdotool", "type", "--delay", "30", text)

    def drag(self, x0, y0, x1, y1, steps=10):
        self.x("xdotool", "mousemove", "--sync", str(x0), str(y0))
        time.sleep(0.05)
        self.x("xdotool", "mousedown", "1")
        for i in range(1, steps + 1):
            self.x("xdotool", "mousemove", "--sync",
                   str(x0 + (x1 - x0) * i // steps), str(y0 + (y1 - y0) * i // steps))
            time.sleep(0.02)
        self.x("xdotool", "mouseup", "1")


def read_settings(path):
    """The raw "key=value" lines of the program's settings file, by key."""
    values = {}
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            group = ""
            for line in f:
                line = line.rstrip("\n")
                if line.startswith("[") and line.endswith("]"):
                    group = line[1:-1]
                    continue
                key, sep, value = line.partition("=")
                if sep:
                    name = key if group in ("", "General") else group + "/" + key
                    values[name] = value
    except FileNotFoundError:
        return None
    return values


def run_scenarios(scenarios, argv):
    """Command line: BINARY SOURCE_DIR SCENARIO.  Exit 0 pass, 1 fail, 77 skip."""
    if len(argv) != 4 or argv[3] not in scenarios:
        sys.stderr.write("usage: %s BINARY SOURCE_DIR {%s}\n"
                         % (argv[0], "|".join(scenarios)))
        return 2
    binary, source, name = argv[1], argv[2], argv[3]
    started = time.monotonic()
    try:
        scenarios[name](binary, source)
    except Skipped as why:
        print("SKIP %s: %s" % (name, why))
        return SKIP_RETURN_CODE
    except Failure as why:
        print("FAIL %s after %.1f s: %s" % (name, time.monotonic() - started, why))
        return 1
    print("PASS %s in %.1f s" % (name, time.monotonic() - started))
    return 0
