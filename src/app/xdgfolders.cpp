/*
 * Unsets each of three XDG folder variables whose non-empty value lacks a leading slash, such as
 * "conf".
 */
#include "xdgfolders.h"

#include <QByteArray>
#include <QtGlobal>

void ignoreRelativeXdgFolders()
{
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty() && !value.startsWith('/'))
            qunsetenv(name);
    }
}
