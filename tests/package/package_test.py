#!/usr/bin/env python3
"""The built Debian package, unpacked into a temporary root, runs as installed.

    package_test.py DEB SOURCE_DIR {english|russian}

Unpacks DEB with dpkg-deb -x, starts the unpacked zempanel on the end-to-end
fixture catalogue and checks that it shows its window, titled in the language
of the session (so the Russian run proves that the packaged program finds its
packaged translation), and that Esc ends it with status 0.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from zemharness import Failure, Session, Skipped  # noqa: E402

LANGUAGES = {
    "english": ("C.UTF-8", "Control center"),
    "russian": ("ru_RU.UTF-8", "Центр управления"),
}


def main(argv):
    if len(argv) != 4 or argv[3] not in LANGUAGES:
        sys.stderr.write("usage: %s DEB SOURCE_DIR {%s}\n" % (argv[0], "|".join(LANGUAGES)))
        return 2
    deb, source, language = argv[1:]
    locale, title = LANGUAGES[language]
    if not os.path.exists(deb):
        print("FAIL: no package at %s (make deb builds it; make check does so first)" % deb)
        return 1
    if language == "russian":
        have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
        if "ru_RU.utf8" not in have:
            print("FAIL: the locale ru_RU.UTF-8 is not generated (scripts/install-deps does it)")
            return 1

    root = tempfile.mkdtemp(prefix="zem-package-")
    try:
        subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
        binary = os.path.join(root, "usr", "bin", "zempanel")
        fixtures = os.path.join(source, "tests", "e2e", "fixtures")
        with Session(binary, os.path.join(fixtures, "applications"),
                     os.path.join(fixtures, "dpkg-info"), name="package-" + language) as s:
            app = s.start(LANG=locale, LC_ALL=locale)
            wid = s.window(app, title=title)
            s.layout(wid)
            s.activate(wid)
            s.key("Escape")
            status = app.wait_exit(5)
            if status != 0:
                raise Failure("Esc ended the packaged zempanel with status %d, not 0" % status)
    except Skipped as why:
        print("SKIP %s: %s" % (language, why))
        return 77
    except Failure as why:
        print("FAIL %s: %s" % (language, why))
        return 1
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print("PASS %s: the packaged program showed \"%s\" and exited 0 on Esc" % (language, title))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
