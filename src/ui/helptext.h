#pragma once

#include <QString>

// The program's help, as rich text with the help window's title in its
// <title>: what the program is for, where its entries come from, its keys
// and where it keeps its settings.  Made for the current layout direction,
// with the texts in the translation context "ZemHelp".
QString helpText();
