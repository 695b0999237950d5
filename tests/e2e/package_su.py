#!/usr/bin/env python3
"""An ordinary user reconfigures a package with the real su.

    package_su.py PACKAGE_COMMAND

A throwaway user outside the group sudo, with the PATH of a Debian desktop
session and none of the test's environment, runs the command that the
program's package entry for debconf holds (PACKAGE_COMMAND prints it, run as
that user), in a pseudo-terminal as a terminal window would.  It runs in a
private mount namespace where a copy of /etc/shadow gives root a password the
test knows, and a copy of the debconf database takes the answers, so the
machine's own accounts and answers stay as they are.  The test types root's
password at su's prompt, meets the whiptail dialogs of debconf (a package
whose configuration changes nothing but its own answers), keeps each answer
with Enter, and reads the closing text.  Needs root; without it the test
reports itself skipped.
"""

import fcntl
import os
import pty
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time
import warnings

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from waylandsession import ThrowawayUser  # noqa: E402
from zemharness import Failure  # noqa: E402

PACKAGE = "debconf"
PASSWORD = "zem-root-password"
SESSION_PATH = "/usr/local/bin:/usr/bin:/bin"
SKIP = 77
FAILED = "Reconfiguration of package %s failed." % PACKAGE


def root_password_hash():
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        import crypt  # Python's own, libcrypt's hashes as /etc/shadow holds them
        return crypt.crypt(PASSWORD, crypt.mksalt(crypt.METHOD_SHA512))


def shadow_with_root_password(path):
    with open("/etc/shadow") as f:
        lines = f.read().splitlines()
    for i, line in enumerate(lines):
        fields = line.split(":")
        if fields[0] == "root":
            fields[1] = root_password_hash()
            lines[i] = ":".join(fields)
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    os.chmod(path, 0o640)


class Terminal:
    """The pseudo-terminal's master side: what the command shows, with the
    escape sequences of the dialogs taken out."""

    def __init__(self, fd, pid):
        self.fd, self.pid, self.raw, self.mark = fd, pid, b"", 0

    def text(self, start=0):
        text = self.raw[start:].decode("utf-8", "replace")
        text = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]|\x1b[()][A-Z0-9]|\x1b[=>]", " ", text)
        return re.sub(r"[ \t]+", " ", text)

    def read(self, timeout):
        """Reads what there is within `timeout`; False once the other side
        has closed."""
        if not select.select([self.fd], [], [], timeout)[0]:
            return True
        try:
            chunk = os.read(self.fd, 65536)
        except OSError:  # EIO: the command and its children are gone
            chunk = b""
        self.raw += chunk
        return bool(chunk)

    def wait_for(self, words, timeout, what):
        """Waits until what was shown since the last wait holds `words`."""
        deadline = time.monotonic() + timeout
        while not all(w in self.text(self.mark) for w in words):
            if FAILED in self.text(self.mark):
                raise Failure("%s: the reconfiguration failed; the terminal showed:\n%s"
                              % (what, self.text()[-3000:]))
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure("%s: no %r within %d s; the terminal showed:\n%s"
                              % (what, words, timeout, self.text()[-3000:]))
            if not self.read(min(left, 0.5)):
                raise Failure("%s: the command ended before showing %r; the terminal showed:\n%s"
                              % (what, words, self.text()[-3000:]))
        self.mark = len(self.raw)

    def type(self, keys):
        os.write(self.fd, keys)


def main():
    package_command = sys.argv[1]
    if os.geteuid() != 0:
        print("SKIP: needs root to make a user and bind /etc/shadow")
        return SKIP
    # What this harness runs as root, what the user runs from the session's
    # PATH, and dpkg-reconfigure where Debian installs it, which the
    # command names.
    for tool in ("unshare", "setpriv", "useradd"):
        if shutil.which(tool) is None:
            raise Failure("%s is not installed (scripts/install-deps)" % tool)
    for tool in ("su", "whiptail"):
        if shutil.which(tool, path=SESSION_PATH) is None:
            raise Failure("%s is not on an ordinary user's PATH %s" % (tool, SESSION_PATH))
    if not os.access("/usr/sbin/dpkg-reconfigure", os.X_OK):
        raise Failure("/usr/sbin/dpkg-reconfigure is not installed")

    user = ThrowawayUser("zempkg")
    tmp = tempfile.mkdtemp(prefix="zem-package-su-")
    pid = None
    try:
        os.chmod(tmp, 0o755)
        shutil.copy(package_command, os.path.join(tmp, "package_command"))
        os.chmod(os.path.join(tmp, "package_command"), 0o755)
        identity = ["setpriv", "--reuid=%d" % user.uid, "--regid=%d" % user.gid, "--clear-groups", "--",
                    "env", "-i", "PATH=" + SESSION_PATH, "HOME=/", "LANG=C.UTF-8", "TERM=xterm"]
        words = subprocess.run(identity + [os.path.join(tmp, "package_command"), PACKAGE],
                               capture_output=True, timeout=20, check=True).stdout.split(b"\0")[:-1]
        words = [w.decode() for w in words]
        if words[:1] != ["zem-term"] or words[-3:-1] != ["/bin/sh", "-c"] or "su -c" not in words[-1]:
            raise Failure("the package entry of %s for a user outside the group sudo is %r"
                          % (PACKAGE, words))

        shadow = os.path.join(tmp, "shadow")
        shadow_with_root_password(shadow)
        debconf = os.path.join(tmp, "debconf")
        shutil.copytree("/var/cache/debconf", debconf, symlinks=True)
        with open("/var/cache/debconf/config.dat", "rb") as f:
            answers_before = f.read()

        inside = ('mount --bind "$1" /etc/shadow && mount --bind "$2" /var/cache/debconf '
                  '&& shift 2 && exec "$@"')
        argv = (["unshare", "--mount", "--propagation", "private", "--", "/bin/sh", "-c", inside,
                 "sh", shadow, debconf] + identity + ["/bin/sh", "-c", words[-1]])
        pid, fd = pty.fork()
        if pid == 0:
            try:
                os.execvp(argv[0], argv)
            finally:
                os._exit(127)
        fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 30, 100, 0, 0))
        term = Terminal(fd, pid)

        term.wait_for(["Enter root password to reconfigure package " + PACKAGE, "Password:"], 20,
                      "su's prompt")
        term.type(PASSWORD.encode() + b"\r")
        # debconf's two questions, each shown by whiptail; Enter keeps the answer.
        term.wait_for(["Interface", "to", "use", "<Ok>"], 30, "the whiptail dialog of debconf/frontend")
        term.type(b"\r")
        term.wait_for(["Ignore", "questions", "priority", "<Ok>"], 30,
                      "the whiptail dialog of debconf/priority")
        term.type(b"\r")
        term.wait_for(["Reconfiguration of package %s has been finished. "
                       "Press Enter to close terminal window." % PACKAGE], 30, "the closing text")
        term.type(b"\r")
        deadline = time.monotonic() + 10
        while not os.waitpid(pid, os.WNOHANG)[0]:
            term.read(0.2)
            if time.monotonic() > deadline:
                raise Failure("the command did not end after Enter at the closing text")
        pid = None
        with open("/var/cache/debconf/config.dat", "rb") as f:
            if f.read() != answers_before:
                raise Failure("the machine's own debconf answers changed")
        print(term.text()[-1500:])
        print("PASS: %s reconfigured by an ordinary user through su" % PACKAGE)
        return 0
    finally:
        if pid:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
        user.remove()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print("FAIL: %s" % failure)
        sys.exit(1)
