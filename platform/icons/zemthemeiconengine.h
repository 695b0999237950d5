#pragma once

#include "zemthemeicons.h"

#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>

#include <future>

// Draws a theme icon from the images a ZemThemeIcons lookup found, choosing
// the file for each size as the toolkit's theme icons do.  Unlike those, it
// draws the chosen image at the size asked, scaled up or down when the
// theme has none of that size, as the desktop toolkits do, so that the
// icons of a list line up.  It reads a large image straight to the size it
// is drawn at and keeps only that: Adwaita, for one, has many device icons
// only as 512-pixel images, and a list of them at 64 pixels would otherwise
// decode and keep a megabyte per icon.  load() reads an image on another
// thread ahead of its first use.
class ZemThemeIconEngine : public QIconEngine
{
public:
    explicit ZemThemeIconEngine(const ZemIconFiles &files);
    ~ZemThemeIconEngine() override;

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QString iconName() const override;
    QString key() const override;
    QIconEngine *clone() const override;
    void virtual_hook(int id, void *data) override;

    // Starts reading the image that pixmap(size) will draw on the global
    // thread pool, unless it is read already.
    void load(const QSize &size);

private:
    // The bitmap `file` at `size` or smaller, as it is drawn in Normal mode.
    QPixmap bitmap(const ZemIconFile &file, const QSize &size);
    // The SVG image `file` drawn as large as fits in `size`.
    QPixmap vector(const ZemIconFile &file, const QSize &size);
    QPixmap pixmapOf(const ZemIconFile *file, const QSize &size, QIcon::Mode mode, QIcon::State state);

    ZemIconFiles m_files;
    // Bitmaps read at a size, by file and size, ready or still being read.
    QHash<QString, std::shared_future<QImage>> m_reading;
    QHash<QString, QPixmap> m_pixmaps;
    // The files of SVG images, by path, as read (empty when they could
    // not be).
    QHash<QString, QByteArray> m_svg;
};
