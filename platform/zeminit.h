#pragma once

// Start-up initialisation of the platform layer: the desktop's organisation
// name (so that QSettings uses ~/.config/zem/<application name>.conf), Qt's
// and the program's translators for the system locale (<application
// name>_<language>.qm in <data>/<application name>/translations), and an
// icon theme when the session names none (empty or "hicolor": the first
// installed of Adwaita, breeze, oxygen, Tango, ...).  Call once, after the
// QApplication exists and has its name, and before the first widget.
// A translations folder is read only when nobody but root and the user can
// change it or a folder above it: the toolkit trusts what a catalogue says.
// `title` is unused: Qt would append it, untranslated, to every window title.
void zemInit(const char *version, const char *title);
