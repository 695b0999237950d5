#include "zemicon.h"
QIcon ZemIcon::fromTheme(const QString &name, IconContext, const QIcon &fallback)
{
    return QIcon::fromTheme(name, fallback);
}
