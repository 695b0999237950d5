#pragma once

// Start-up initialisation of the platform layer: the application's names (so
// that QSettings uses ~/.config/zem), Qt's and the program's translators for
// the system locale, and an icon theme when the session names none (empty or
// "hicolor": the first installed of Adwaita, breeze, oxygen, Tango, ...).
// Call once, after the QApplication exists and before the first widget.
// A translations folder is read only when nobody but root and the user can
// change it or a folder above it: the toolkit trusts what a catalogue says.
// `title` is unused: Qt would append it, untranslated, to every window title.
void zemInit(const char *version, const char *title);
