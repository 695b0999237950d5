#pragma once

#include <QList>
#include <QVariantMap>

// One catalogue entry: desktop-entry key names, spelled as in their source,
// mapped to string values.  An absent key reads as a null QVariant.
using AppEntry = QVariantMap;

// The catalogue, or what one source returns: entries in source order,
// duplicates allowed.
using AppEntryList = QList<AppEntry>;
