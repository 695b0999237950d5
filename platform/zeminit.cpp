#include "zeminit.h"
#include <QCoreApplication>
void zemInit(const char *version, const char *)
{
    QCoreApplication::setOrganizationName(QStringLiteral("zem"));
    QCoreApplication::setApplicationName(QStringLiteral("zempanel"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(version));
}
