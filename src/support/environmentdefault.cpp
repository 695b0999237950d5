/*
 * Sets the variable only when it is absent, an empty one counting as present, and unsets it at
 * most once.
 */
#include "environmentdefault.h"

#include <QtGlobal>

EnvironmentDefault::EnvironmentDefault(const char *name, const QByteArray &value)
    : m_name(name)
    , m_set(!qEnvironmentVariableIsSet(name))
{
    if (m_set)
        qputenv(m_name, value);
}

EnvironmentDefault::~EnvironmentDefault()
{
    restore();
}

void EnvironmentDefault::restore()
{
    if (m_set)
        qunsetenv(m_name);
    m_set = false;
}
