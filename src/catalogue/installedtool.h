#pragma once

#include "appentry.h"

// Whether a tool's entry stands for something that is there to start: it is
// not deleted ("Hidden" is "true") and, when it names a program under
// "TryExec", that program is installed.  A "TryExec" that is an absolute
// path names an executable file; any other is looked up on PATH.  An empty
// "TryExec" names nothing and is not looked at.
bool isInstalledTool(const AppEntry &entry);
