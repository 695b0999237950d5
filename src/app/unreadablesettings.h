#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class QTemporaryDir;

// Qt's INI reader decodes every "@Variant(...)" value as it loads a file, and
// some values end the process (a huge list's allocation, a deep nesting's
// stack); it also opens whatever has a settings file's name, and a FIFO there
// blocks it without end.
//
// check() looks at every file a default QSettings reads: the user's two
// (~/.config/zem/zempanel.conf, ~/.config/zem.conf), then the same names in
// each $XDG_CONFIG_DIRS folder.  Only regular files are read, by a child
// process first.  A user's file that is no regular file, fails when read or
// takes the child down is renamed to the first free <name>.damaged(.N) and
// the run starts with the defaults (not renamed: no settings this run); one
// that keeps the child busy for five seconds, counted while this process
// runs (a start stopped at the terminal is not slow), stays as it is, and
// the run has no settings.  A system-wide file with such a fault is not the
// user's to rename: it is left out of this run.  Call check() before any
// thread starts (it forks) and before the first QSettings, and keep the
// object until the last QSettings is gone.
class UnreadableSettings
{
public:
    UnreadableSettings();
    UnreadableSettings(UnreadableSettings &&) noexcept;
    ~UnreadableSettings();

    static UnreadableSettings check();

    // One line on standard error for each file that was set aside, kept out
    // of use or left out, in the application's language: call it once the
    // translations are installed.
    void report() const;

private:
    enum class Fate { SetAside, NotSetAside, TooSlow, LeftOut };
    struct Note {
        Fate fate;
        QString file;
        QString keptAs;
    };
    QVector<Note> m_notes;
    // The system-wide settings that were not left out, when some were.
    std::unique_ptr<QTemporaryDir> m_systemSettings;
};
