#include "logowidget.h"

#include <QColor>
#include <QFontMetrics>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QSettings>

#include <cstring>

// The banner images are compiled into the static ui library; referring to
// them here keeps the linker from dropping them.
static void initImages()
{
    Q_INIT_RESOURCE(images);
}

namespace {

// A colour from the settings, or `fallback` when the key is absent.  A value
// that is no colour gives an invalid colour, which paints as opaque black.
// Reading a stored colour takes its kind (QColor::Spec, the colour's first
// member) from the bytes as they are, so damaged settings can hold a colour
// of a kind QColor does not have; such a colour is not even copied.
QColor settingsColor(const QSettings &settings, const QString &key, const QColor &fallback)
{
    const QVariant value = settings.value(key, QVariant(fallback));
    if (value.userType() == QMetaType::QColor) {
        int spec;
        std::memcpy(&spec, value.constData(), sizeof spec);
        if (spec < QColor::Invalid || spec > QColor::ExtendedRgb)
            return QColor();
    }
    return value.value<QColor>();
}

// One of the banner's images, which are PNG images of our own: read as
// such, without asking every image format plugin whether it knows the file
// better (which loads them all).
QImage readImage(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

LogoWidget::LogoWidget(QWidget *parent)
    : QWidget(parent)
{
    initImages();
    m_left = readImage(QStringLiteral(":/images/header_left.png"));
    m_right = readImage(QStringLiteral(":/images/header_right.png"));
    setMinimumSize(m_left.size());
}

LogoWidget::~LogoWidget() = default;

QSize LogoWidget::sizeHint() const
{
    return m_left.size();
}

void LogoWidget::paintEvent(QPaintEvent *)
{
    const int h = m_left.height();
    const int w = width();

    QPainter painter(this);
    QSettings settings;
    QLinearGradient gradient;

    // Right to left the banner is its own mirror image, the artwork on the
    // right; only the title is written the right way round.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    if (mirrored) {
        painter.translate(w, 0);
        painter.scale(-1, 1);
    }

    // Top to bottom.
    gradient.setStart(0, 0);
    gradient.setFinalStop(0, h);
    gradient.setColorAt(0.0, settingsColor(settings, QStringLiteral("Logo/VGradient/Start"), QColor(70, 45, 36, 255)));
    gradient.setColorAt(1.0, settingsColor(settings, QStringLiteral("Logo/VGradient/End"), QColor(199, 188, 184, 195)));
    painter.fillRect(QRect(0, 0, w, h), QBrush(gradient));

    // Left to right, over the whole width.
    gradient.setStart(0, 0);
    gradient.setFinalStop(w, 0);
    gradient.setColorAt(0.0, settingsColor(settings, QStringLiteral("Logo/HGradient/Start"), QColor(141, 179, 179, 0)));
    gradient.setColorAt(1.0, settingsColor(settings, QStringLiteral("Logo/HGradient/End"), QColor(141, 179, 179, 195)));
    painter.fillRect(QRect(0, 0, w, h), QBrush(gradient));

    // A light band along y = h / 8, fading towards the top and towards h / 4.
    gradient.setSpread(QGradient::ReflectSpread);
    gradient.setStart(0, h / 8);
    gradient.setFinalStop(0, h / 4);
    gradient.setColorAt(0.0, settingsColor(settings, QStringLiteral("Logo/BGradient/Start"), QColor(255, 255, 255, 195)));
    gradient.setColorAt(1.0, settingsColor(settings, QStringLiteral("Logo/BGradient/End"), QColor(127, 127, 127, 0)));
    painter.fillRect(QRect(2, 0, w - 4, int(gradient.finalStop().y())), QBrush(gradient));

    // On a scaled screen the images drawn for twice the size, scaled
    // smoothly for ratios between.
    const qreal ratio = devicePixelRatioF();
    if (ratio > 1.0 && m_left2x.isNull()) {
        m_left2x = readImage(QStringLiteral(":/images/header_left@2x.png"));
        m_right2x = readImage(QStringLiteral(":/images/header_right@2x.png"));
        m_left2x.setDevicePixelRatio(2.0);
        m_right2x.setDevicePixelRatio(2.0);
    }
    const bool sharp = ratio > 1.0 && !m_left2x.isNull() && !m_right2x.isNull();
    const QImage &left = sharp ? m_left2x : m_left;
    const QImage &right = sharp ? m_right2x : m_right;
    if (sharp && ratio != 2.0)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);

    painter.drawImage(0, 0, left);

    painter.setPen(settingsColor(settings, QStringLiteral("Logo/Pen"), QColor(Qt::white)));
    QFont font = painter.font();
    font.setPointSize(24);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString title = tr("Control center");
    const QTransform transform = painter.transform();
    painter.resetTransform();
    const qreal x = mirrored ? w - 150.0 - metrics.horizontalAdvance(title) : 150.0;
    painter.drawText(QPointF(x, h / 2 + metrics.xHeight() / 2), title);
    painter.setTransform(transform);

    // The line pattern goes on to the right edge, over the end of the title
    // (mirrored: to the left edge, over its start):
    // the one-pixel-wide image repeated in every column.  Stretched, that
    // single column gives the same pixels as tiled, many times sooner than
    // the raster engine tiles an image.
    if (w > m_left.width())
        painter.drawImage(QRect(m_left.width(), 0, w - m_left.width(), m_right.height()), right);

    painter.end();
}
