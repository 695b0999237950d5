#pragma once

#include "appentry.h"

#include <QHash>
#include <QString>

// Tells whether a tool's entry stands for something that is there to
// start: it is not deleted ("Hidden" is "true") and, when it names a
// program under "TryExec", that program is installed.  A "TryExec" that is
// an absolute path names an executable file; any other is looked up on
// PATH.  An empty "TryExec" names nothing and is not looked at.  Each
// program is looked up once in the object's life.
class InstalledTools
{
public:
    bool isInstalled(const AppEntry &entry);

private:
    QHash<QString, bool> m_found;
};
