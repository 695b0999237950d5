#!/usr/bin/env python3
"""The built Debian package, unpacked into a temporary root, runs as installed.

    package_test.py DEB SOURCE_DIR LANGUAGE

LANGUAGE is "en" or the language of one of SOURCE_DIR/translations/*.ts.
Unpacks DEB with dpkg-deb -x, starts the unpacked zempanel on the end-to-end
fixture catalogue under that language's locale and checks that it shows its
window, titled in that language as its catalogue has it (so a translated run
proves that the packaged program finds its packaged translation), laid out
right to left when the catalogue says so, and that Esc ends it with status 0.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from zemharness import Failure, Session, Skipped  # noqa: E402

# The locale each language runs under (scripts/install-deps generates them).
LOCALES = {
    "en": "C.UTF-8", "ar": "ar_EG.UTF-8", "cs": "cs_CZ.UTF-8", "de": "de_DE.UTF-8",
    "es": "es_ES.UTF-8", "fr": "fr_FR.UTF-8", "it": "it_IT.UTF-8", "ja": "ja_JP.UTF-8",
    "nl": "nl_NL.UTF-8", "pl": "pl_PL.UTF-8", "pt_BR": "pt_BR.UTF-8", "ru": "ru_RU.UTF-8",
    "tr": "tr_TR.UTF-8", "uk": "uk_UA.UTF-8", "zh_CN": "zh_CN.UTF-8",
}


def translation(ts, context, source):
    for ctx in ElementTree.parse(ts).getroot().iter("context"):
        if ctx.findtext("name") != context:
            continue
        for message in ctx.iter("message"):
            if message.findtext("source") == source:
                return message.findtext("translation") or ""
    return ""


def main(argv):
    if len(argv) != 4:
        sys.stderr.write("usage: %s DEB SOURCE_DIR LANGUAGE\n" % argv[0])
        return 2
    deb, source, language = argv[1:]
    title, mirrored = "Control center", False
    if language != "en":
        ts = os.path.join(source, "translations", "zempanel_%s.ts" % language)
        title = translation(ts, "MainWindow", "Control center")
        mirrored = translation(ts, "QGuiApplication", "QT_LAYOUT_DIRECTION") == "RTL"
        if not title or title == "Control center":
            print("FAIL: %s does not translate the window title" % ts)
            return 1
    locale = LOCALES.get(language)
    if locale is None:
        print("FAIL: no locale known for the language %s (add it here and to "
              "scripts/install-deps)" % language)
        return 1
    if not os.path.exists(deb):
        print("FAIL: no package at %s (make deb builds it; make check does so first)" % deb)
        return 1
    if language != "en":
        have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
        if locale.replace("UTF-8", "utf8") not in have:
            print("FAIL: the locale %s is not generated (scripts/install-deps does it)" % locale)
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
            s.layout(wid, mirrored=mirrored)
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
    print("PASS %s: the packaged program showed \"%s\"%s and exited 0 on Esc"
          % (language, title, " right to left" if mirrored else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
