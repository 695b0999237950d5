#pragma once

// Start-up initialisation of the desktop platform layer.  Call once, after the
// QApplication exists and before the first widget is made.
//
// Sets the organisation name "zem", the application name and the version (so
// the default QSettings lives in the user's XDG config folder), installs the
// translators for the system locale (Qt's own and the program's own), and
// picks an installed icon theme when the session names none.
//
// - Translators, for QLocale::system(), belong to the application: Qt's own
//   "qtbase" catalogue from Qt's translations folder, and the program's
//   "zempanel_<language>.qm" from the first of these folders that has one:
//   <folder of the binary>/../share/zempanel/translations (an unpacked
//   package finds its own), the installed translations folder, and, for a
//   binary that runs from the build tree of a build made with
//   ZEMPANEL_BUILD_TREE_TRANSLATIONS, the build tree's translations folder.
//   A folder is read only when it and every folder above it belong to root
//   or the user and nobody else may write to them (a sticky folder such as
//   /tmp excepted above it): a catalogue holds every text shown, and the
//   toolkit trusts what it reads from one.
// - Icon theme: when the session names none (an empty name or "hicolor", as
//   a bare X session or Xvfb reports), the first installed of "Adwaita",
//   "breeze", "oxygen", "Tango" and a few more, found as a folder with an
//   index.theme in QIcon::themeSearchPaths(); else "hicolor".  A theme the
//   session names is kept.
// - `title` is not used: as the application's display name Qt would append
//   it, untranslated, to the title of every window.
void zemInit(const char *version, const char *title);
