#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QStringList>

#include <functional>

// An icon looked up only when it is first drawn or measured: the first of
// `names` that the icon theme has (ZemIcon::fromTheme), else what
// `fallback` gives.  For icons of widgets made before the theme's folders
// are read, so that making them does not wait for the reading.  GUI thread
// only, as ZemIcon.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(const QStringList &names, std::function<QIcon()> fallback);
    ~DeferredIconEngine() override;

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QString iconName() const override;
    QString key() const override;
    QIconEngine *clone() const override;
    void virtual_hook(int id, void *data) override;

private:
    const QIcon &icon() const;

    QStringList m_names;
    std::function<QIcon()> m_fallback;
    mutable QIcon m_icon;
    mutable bool m_looked = false;
};
