/*
 * Puts off an icon lookup until a size, pixmap, paint, name or null query needs it. Those queries
 * go through icon(), which searches once and keeps the result in m_icon. The constructor only
 * stores the names and the fallback.
 */
#include "deferrediconengine.h"

#include "zemicon.h"

DeferredIconEngine::DeferredIconEngine(const QStringList &names, std::function<QIcon()> fallback)
    : m_names(names)
    , m_fallback(std::move(fallback))
{
}

DeferredIconEngine::~DeferredIconEngine() = default;

const QIcon &DeferredIconEngine::icon() const
{
    if (!m_looked) {
        // Set before the search, so a failed one counts too: a null result is kept and not looked
        // for again.
        m_looked = true;
        for (const QString &name : m_names) {
            m_icon = ZemIcon::fromTheme(name, ZemIcon::Actions);
            if (!m_icon.isNull())
                return m_icon;
        }
        // Calling an empty std::function would throw; without a fallback the icon stays null.
        if (m_fallback)
            m_icon = m_fallback();
    }
    return m_icon;
}

QSize DeferredIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

void DeferredIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
    return icon().availableSizes(mode, state);
}

QString DeferredIconEngine::iconName() const
{
    return icon().name();
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}

QIconEngine *DeferredIconEngine::clone() const
{
    auto *copy = new DeferredIconEngine(m_names, m_fallback);
    // A copy made after the lookup keeps its result; one made earlier searches for itself.
    copy->m_icon = m_icon;
    copy->m_looked = m_looked;
    return copy;
}

void DeferredIconEngine::virtual_hook(int id, void *data)
{
    switch (id) {
    // Even a null check on the icon ends the deferral.
    case QIconEngine::IsNullHook:
        *static_cast<bool *>(data) = icon().isNull();
        return;
    default:
        QIconEngine::virtual_hook(id, data);
    }
}
