#pragma once

#include "appentry.h"
#include "cataloguereader.h"
#include "environmentdefault.h"
#include "warmup.h"

#include <optional>

// What runs beside the program's start-up steps, so that none of them waits
// for it; docs/performance.md ("Start-up") has the figures for each.
// - Qt's OpenGL set-up is switched off for the first native window: the
//   window is painted with the raster engine only, and the xcb plugin would
//   otherwise load and set up an OpenGL stack for it (40-60 ms).  The
//   Wayland plugin would load one too (EGL, about 19 ms before the first
//   frame on sway): it is given no client buffer integration, and its two
//   warnings about that are not shown.
// - The catalogue is read on threads of its own from the first line on: a
//   second start reads it for nothing, but only that start waits for it.
// - The fonts, the session bus and the MIME database are made ready on
//   another thread while the application and its window are built.
class StartupWork
{
public:
    // The environment is changed first: every thread started after it sees
    // the change, and fontconfig reads the environment.
    StartupWork();
    // Waits for every thread, then restores the environment.
    ~StartupWork() = default;

    StartupWork(const StartupWork &) = delete;
    StartupWork &operator=(const StartupWork &) = delete;

    // The QApplication exists: the warm-up's part in Qt may begin.
    void applicationReady();
    // The desktop-file entries, the settings tools' categories, then the
    // package entries; waits for the read.
    AppEntryList catalogue();
    // The main window's native window is made: the plugin has made its
    // OpenGL choice.  Waits for the warm-up, then restores the environment
    // so that the programs started from the window do not inherit it.  The
    // catalogue's threads are done by then (catalogue()), and so is the
    // icon theme's, which the first theme icon waited for.
    void nativeWindowMade();

private:
    EnvironmentDefault m_noOpenGl;
    EnvironmentDefault m_noWaylandOpenGl;
    CatalogueReader m_reader;
    std::optional<WarmUp> m_warmUp; // started after the catalogue's threads
};
