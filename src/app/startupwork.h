#pragma once

#include "appentry.h"
#include "cataloguereader.h"
#include "environmentdefault.h"
#include "warmup.h"

#include <optional>

// What runs beside the program's start-up steps, so that none of them waits
// for it (docs/performance.md, "Start-up", has the figures): the catalogue
// read on threads of its own; the fonts, session bus and MIME database made
// ready on another; and no OpenGL set-up for the first native window, which
// is raster-painted (the xcb plugin's GL integration is switched off, the
// Wayland plugin gets no client buffer integration and its two warnings about
// that are not shown).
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
