#pragma once

#include <QByteArray>

// Sets the environment variable `name` to `value` for as long as it lives,
// unless the user has set it already: a choice of the user's own is kept,
// and ours is not handed on once restored.  setenv() is not safe while
// other threads read the environment: make and restore it while none runs.
class EnvironmentDefault
{
public:
    EnvironmentDefault(const char *name, const QByteArray &value);
    ~EnvironmentDefault();

    EnvironmentDefault(const EnvironmentDefault &) = delete;
    EnvironmentDefault &operator=(const EnvironmentDefault &) = delete;

    // Takes ours away now rather than at the end.
    void restore();
    // True while the variable holds our value.
    bool isOurs() const { return m_set; }

private:
    const char *m_name;
    bool m_set;
};
