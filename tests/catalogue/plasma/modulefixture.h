#pragma once

#include <QObject>

// The class of a module plugin fixture: its metadata is all that is read.
class ModuleFixture : public QObject
{
    Q_OBJECT
};
