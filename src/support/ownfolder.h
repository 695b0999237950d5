#pragma once

#include <QString>

// Folders of the user's own, for what nobody else may change (or read).
namespace OwnFolder {

enum Reach {
    OthersMayRead, // nobody else may write to it
    OwnerOnly,     // nobody else may enter it either
};

// Opens the folder `name` in the open folder `dirFd` (AT_FDCWD: a path) when
// it is a real folder (no symbolic link) of the user's that nobody else may
// write to, making it (0700) when `create` is set.  What only the owner could
// have done is mended: short owner bits are filled in and, for OwnerOnly,
// others' read and search bits taken away.  The open folder, or -1.
int open(int dirFd, const char *name, bool create, Reach reach);

// open() by path with OwnerOnly, closed again: whether `path` is such a
// folder now.
bool make(const QString &path);

// Whether `path` is an absolute path to a folder of the user's that only the
// user can enter; nothing is changed (it is not ours to mend).
bool isPrivate(const QString &path);

// Whether `dir` and every folder above it can be changed by nobody but root
// and the user: each owned by one of them, and not writable by group or
// others unless sticky (as /tmp is, where nobody can replace what is ours).
bool isTrusted(const QString &dir);

} // namespace OwnFolder
