"""The program on a Wayland desktop: sway on its headless back end.

A Session (zemharness) whose display is a sway compositor with one
1920x1080 output and no input devices, run as a throwaway user (sway will not
run as root), with the program as that user in the same private mount
namespace with the fixture catalogue.  Windows are found and focused through
sway's IPC (swaymsg), keys are typed with wtype (the virtual keyboard
protocol) and the screen is taken with grim.  Needs root; without it a
scenario reports itself skipped.
"""

import contextlib
import glob
import json
import os
import shutil
import subprocess
import time

from zemharness import (SCREEN_HEIGHT, SCREEN_WIDTH, WINDOW_TITLE, Failure, Image,
                        Session, Skipped, _die_with_parent)

USER_PREFIX = "zemway"


def _run(argv, **kw):
    return subprocess.run(argv, stdin=subprocess.DEVNULL, capture_output=True,
                          text=True, timeout=20, **kw)


class ThrowawayUser:
    """A system user made for one test run and removed with it; its name holds
    the test's process id, so that one left by a killed run is removed by the
    next."""

    def __init__(self, prefix=USER_PREFIX):
        self.name = "%s%d" % (prefix, os.getpid())
        self._remove_leftovers(prefix)
        for _ in range(20):  # /etc/passwd may be locked by another test
            if _run(["useradd", "--system", "--no-create-home", "--user-group",
                     "--shell", "/usr/sbin/nologin", self.name]).returncode == 0:
                break
            time.sleep(0.25)
        ids = _run(["id", "-u", self.name]), _run(["id", "-g", self.name])
        if any(i.returncode != 0 for i in ids):
            raise Failure("could not make the user %s: %s" % (self.name, ids[0].stderr))
        self.uid, self.gid = (int(i.stdout) for i in ids)

    def prefix(self):
        return ["setpriv", "--reuid=%d" % self.uid, "--regid=%d" % self.gid,
                "--clear-groups", "--"]

    def remove(self):
        for _ in range(20):
            if _run(["userdel", self.name]).returncode == 0:
                return
            time.sleep(0.25)

    @staticmethod
    def _remove_leftovers(prefix):
        with open("/etc/passwd") as f:
            names = [line.split(":", 1)[0] for line in f]
        for name in names:
            pid = name[len(prefix):]
            if name.startswith(prefix) and pid.isdigit():
                try:
                    os.kill(int(pid), 0)
                except ProcessLookupError:
                    _run(["userdel", name])
                except PermissionError:
                    pass


class WaylandSession(Session):
    """Session on sway; `config` is added to sway's configuration."""

    def __init__(self, *args, config="", xwayland=False, **kw):
        super().__init__(*args, window_manager=None, **kw)
        self.config_text = config
        self.xwayland = xwayland
        self.user = None
        self.sway = None
        self.wayland_display = None
        self.display = None

    # -- set-up and tear-down ------------------------------------------------

    def __enter__(self):
        if os.geteuid() != 0:
            raise Skipped("sway refuses to run as root, and only root can make the "
                          "throwaway user to run it as")
        for tool in ("sway", "swaymsg", "wtype", "grim", "setpriv", "useradd"):
            if shutil.which(tool) is None:
                raise Failure("%s is not installed (scripts/install-deps)" % tool)
        return super().__enter__()

    def __exit__(self, exc_type, exc, tb):
        try:
            return super().__exit__(exc_type, exc, tb)
        finally:
            if self.user:
                self.user.remove()

    def _base_env(self):
        env = super()._base_env()
        # The throwaway user's PATH as Debian gives an ordinary user: no sbin.
        env["PATH"] = self.bin + ":/usr/local/bin:/usr/bin:/bin"
        return env

    def _start_display(self):
        self.user = ThrowawayUser()
        os.chmod(self.tmp, 0o755)
        for folder in (self.home, self.config, self.runtime):
            os.chown(folder, self.user.uid, self.user.gid)
        self.binary = self.runnable(self.binary)
        config = os.path.join(self.tmp, "sway.config")
        with open(config, "w") as f:
            f.write("output HEADLESS-1 resolution %dx%d position 0 0\n"
                    "default_border none\n"
                    "xwayland %s\n%s\n" % (SCREEN_WIDTH, SCREEN_HEIGHT,
                                          "enable" if self.xwayland else "disable",
                                          self.config_text))
        env = self._base_env()
        env.update(WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                   WLR_RENDERER="pixman")
        self.sway = self._popen(self.user.prefix() + ["sway", "-c", config], "sway.log", env=env)
        self.xvfb = self.sway  # the session's display server, ended last

        def ready():
            if self.sway.poll() is not None:
                raise Failure("sway ended at once: %s" % self._log("sway.log"))
            sockets = glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock"))
            displays = [p for p in glob.glob(os.path.join(self.runtime, "wayland-*"))
                        if not p.endswith(".lock")]
            if not sockets or not displays:
                return None
            self.ipc = sockets[0]
            self.wayland_display = os.path.basename(displays[0])
            return self.tree(check=False)
        self.poll(ready, 15, lambda: "sway did not come up: %s" % self._log("sway.log"))
        if self.xwayland:
            self.display = self.poll(self._xwayland_display, 15,
                                     "sway started no Xwayland server")

    def _xwayland_display(self):
        # sway hands its children the display of its Xwayland server.
        if not hasattr(self, "_display_file"):
            self._display_file = os.path.join(self.home, "display")
            self.swaymsg("exec", "echo \"$DISPLAY\" > %s" % self._display_file)
        with contextlib.suppress(FileNotFoundError):
            with open(self._display_file) as f:
                return f.read().strip() or None
        return None

    def runnable(self, program):
        """`program`, or a copy of it the user can run when it lies in a
        folder closed to others (a checkout below /root, say)."""
        if _run(self.user.prefix() + ["test", "-x", program]).returncode == 0:
            return program
        folder = os.path.join(self.tmp, "programs")
        os.makedirs(folder, mode=0o755, exist_ok=True)
        copy = os.path.join(folder, os.path.basename(program))
        shutil.copy(program, copy)
        os.chmod(copy, 0o755)
        return copy

    def env(self, **extra):
        env = self._base_env()
        env.update(WAYLAND_DISPLAY=self.wayland_display or "", QT_QPA_PLATFORM="wayland",
                   NO_AT_BRIDGE="1", QT_ACCESSIBILITY="0", GDK_BACKEND="wayland",
                   GSETTINGS_BACKEND="memory")
        if self.display:
            env["DISPLAY"] = self.display
        env.update(extra)
        return env

    # -- the compositor ------------------------------------------------------

    def run_as_user(self, argv, check=True, env=None):
        done = subprocess.run(self.user.prefix() + argv, env=env or self.env(),
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=20,
                              preexec_fn=_die_with_parent)
        if check and done.returncode != 0:
            raise Failure("%s failed (%d): %s" % (" ".join(argv), done.returncode,
                                                  done.stderr.decode(errors="replace")))
        return done.stdout

    def swaymsg(self, *args, check=True):
        return self.run_as_user(["swaymsg", "-s", self.ipc] + list(args), check=check)

    def tree(self, check=True):
        out = self.swaymsg("-t", "get_tree", check=check)
        try:
            return json.loads(out)
        except ValueError:
            if check:
                raise Failure("swaymsg gave no tree: %r" % out[:200])
            return None

    def views(self):
        """Every window sway manages, as the tree's nodes."""
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(self.tree())
        return found

    def view(self, con_id):
        for node in self.views():
            if str(node["id"]) == str(con_id):
                return node
        return None

    def describe(self):
        return "; ".join("%s (pid %s, %s%s%s)" % (
            n.get("name"), n.get("pid"), n.get("app_id") or "X11",
            ", focused" if n.get("focused") else "", ", urgent" if n.get("urgent") else "")
            for n in self.views()) or "no windows"

    # -- the program ---------------------------------------------------------

    def start_command(self, argv, **extra_env):
        """Runs `argv` as the user in the fixture namespace."""
        # The config folder may have been made anew since (a fresh start).
        if os.path.isdir(self.config):
            os.chown(self.config, self.user.uid, self.user.gid)
        return super().start_command(self.user.prefix() + argv, **extra_env)

    def window(self, app, timeout=15, title=None):
        """The con id of the program's window once sway shows it."""
        title = title or WINDOW_TITLE

        def find():
            if not app.running():
                raise Failure("zempanel exited with status %s before showing a "
                              "window; its output:\n%s" % (app.proc.returncode, app.output()))
            for node in self.views():
                if node.get("name") == title and node.get("visible"):
                    return str(node["id"])
            return None
        return self.poll(find, timeout, lambda: "no visible window titled \"%s\" within "
                         "%d s; sway has: %s" % (title, timeout, self.describe()))

    def geometry(self, wid):
        node = self.view(wid)
        if node is None:
            raise Failure("window %s is gone; sway has: %s" % (wid, self.describe()))
        rect, inner = node["rect"], node["window_rect"]
        return (rect["x"] + inner["x"], rect["y"] + inner["y"], inner["width"], inner["height"])

    def active_window(self):
        for node in self.views():
            if node.get("focused"):
                return str(node["id"])
        return ""

    def activate(self, wid):
        self.swaymsg("[con_id=%s] focus" % wid)
        self.poll(lambda: self.active_window() == str(wid), 5,
                  lambda: "sway did not focus window %s: %s" % (wid, self.describe()))

    # Each run of wtype brings a keyboard of its own, which the program must
    # first take on: keys sent at once would be lost.
    def key(self, *keys):
        argv = ["wtype", "-s", "500"]
        for k in keys:
            argv += ["-k", k]
        self.run_as_user(argv)

    def type_text(self, text):
        self.run_as_user(["wtype", "-s", "500", "-d", "30", text])

    def screenshot(self, path=None):
        png = self.run_as_user(["grim", "-t", "png", "-"])
        raw = subprocess.run(["convert", "png:-", "-depth", "8", "rgb:-"], input=png,
                             capture_output=True, timeout=30)
        if raw.returncode != 0 or len(raw.stdout) != SCREEN_WIDTH * SCREEN_HEIGHT * 3:
            raise Failure("screenshot failed: %s" % raw.stderr.decode(errors="replace"))
        self.last_image = Image(SCREEN_WIDTH, SCREEN_HEIGHT, raw.stdout)
        if path:
            self.save_png(self.last_image, path)
        return self.last_image
