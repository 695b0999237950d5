#pragma once

// Takes XDG_CONFIG_HOME, XDG_CACHE_HOME and XDG_DATA_HOME out of the
// environment when they hold a relative path: such a value is invalid and
// is to be ignored, and Qt 5 would otherwise keep the settings and the cache
// relative to whatever the current folder is.  The defaults below the home
// folder apply then, for this program and the ones it starts.  setenv() is
// not safe while other threads read the environment: call it before any.
void ignoreRelativeXdgFolders();
