#pragma once

// Start-up initialisation of the desktop platform layer.  Call once, after the
// QApplication exists and before the first widget is made.
//
// Sets the organisation name "zem", the application name and the version (so
// the default QSettings lives in the user's XDG config folder), installs the
// translators for the system locale (Qt's own and the program's own), and
// picks an installed icon theme when the session names none.
void zemInit(const char *version, const char *title);
