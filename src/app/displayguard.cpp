#include "displayguard.h"

#include <QList>
#include <QMutex>

#include <cstdio>
#include <cstdlib>

namespace {

struct Held
{
    QtMsgType type;
    QString category;
    QString message;
};

QMutex heldLock;
QList<Held> held;
// Cleared by release(): a message that reached the guard's handler on
// another thread meanwhile goes on to the handler in place again.
bool holding = false;

} // namespace

DisplayGuard::DisplayGuard()
    : m_active(true)
{
    holding = true;
    m_previous = qInstallMessageHandler(handle);
}

DisplayGuard::~DisplayGuard()
{
    release();
}

void DisplayGuard::release()
{
    if (!m_active)
        return;
    m_active = false;
    qInstallMessageHandler(m_previous);
    QList<Held> messages;
    {
        QMutexLocker locker(&heldLock);
        holding = false;
        messages.swap(held);
    }
    for (const Held &m : messages) {
        const QByteArray category = m.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(m.type, context, m.message);
    }
}

void DisplayGuard::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QMutexLocker locker(&heldLock);
    if (!holding) {
        locker.unlock();
        qt_message_output(type, context, message);
        return;
    }
    if (type != QtFatalMsg) {
        held.append(Held{type, QString::fromUtf8(context.category), message});
        return;
    }
    // The toolkit's first complaint names the problem ("could not connect
    // to display :1"); its fatal message only says that no plugin started.
    QString problem = held.isEmpty() ? message : held.first().message;
    problem = problem.section(QLatin1Char('\n'), 0, 0).trimmed();
    const QByteArray line = "zempanel: no usable display: " + problem.toLocal8Bit() + '\n';
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    // Other threads are still at work: nothing is torn down.
    std::_Exit(1);
}
