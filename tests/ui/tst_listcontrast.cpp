#include "applicationlistwidget.h"
#include "categorylistwidget.h"
#include "listbackground.h"
#include "uitest.h"

#include <QPalette>

using namespace uitest;

// The lists' text must read on their background under any colour scheme, and
// the background must follow a scheme that changes while the window is open.
// The schemes below are colour schemes people use, reduced to the roles the
// lists paint with.

namespace {

QPalette scheme(const char *text, const char *midlight, const char *base, const char *window = "#efefef",
                const char *light = "#ffffff", const char *alternate = "#f7f7f7")
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Text, QColor(text));
    palette.setColor(QPalette::Midlight, QColor(midlight));
    palette.setColor(QPalette::Base, QColor(base));
    palette.setColor(QPalette::Window, QColor(window));
    palette.setColor(QPalette::Light, QColor(light));
    palette.setColor(QPalette::AlternateBase, QColor(alternate));
    return palette;
}

// The highest contrast between `background` and any pixel inside `area`:
// that of the text's fully covered pixels.
double textContrast(const QImage &image, const QRect &area, const QColor &background)
{
    double best = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = qMax(best, contrastRatio(image.pixelColor(x, y), background));
    return best;
}

} // namespace

class TestListContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void readable_data();
    void readable();
};

void TestListContrast::cleanup()
{
    QApplication::setPalette(QPalette());
}

void TestListContrast::readable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("background");

    // Text on Midlight reads: the lists keep that look.
    QTest::newRow("simple") << scheme("#000000", "#cbc7c4", "#ffffff", "#efebe7") << QColor("#cbc7c4");
    QTest::newRow("darker") << scheme("#ffffff", "#5e5c5b", "#3d3d3d", "#222020") << QColor("#5e5c5b");
    // 3.2 : 1 and 3.1 : 1 on Midlight; Base reads.
    QTest::newRow("airy") << scheme("#000000", "#5e5c5b", "#c8c8c8", "#ffffff", "#dcdcdc", "#5c5b5a")
                          << QColor("#c8c8c8");
    // Only the window's own colour reads.
    QTest::newRow("waves") << scheme("#b0b0b0", "#5e5c5b", "#010b2c", "#010b2c", "#979797", "#5c5b5a")
                           << QColor("#010b2c");
    // Base reads but is the window's colour: Light sets the lists off.
    QTest::newRow("sand") << scheme("#000000", "#5e5c5b", "#ffffdc", "#ffffdc", "#979797", "#ffffdc")
                          << QColor("#979797");
    // Grey on grey everywhere: black is the one that reads.
    QTest::newRow("grey on grey") << scheme("#777777", "#888888", "#999999", "#888888", "#999999", "#999999")
                                  << QColor(Qt::black);
}

void TestListContrast::readable()
{
    QFETCH(QPalette, palette);
    QFETCH(QColor, background);

    // Made under the default scheme, the lists follow the switch; one made
    // under the scheme starts out right.
    CategoryListWidget categories(nullptr);
    categories.setEntries({category("Hardware", "Hardware"), tool("Printer", "Hardware")});
    ApplicationListWidget tools(nullptr);
    tools.setEntries({QVariant(tool("Printer", "Hardware"))});
    QApplication::setPalette(palette);
    CategoryListWidget later(nullptr);
    later.setEntries({category("Hardware", "Hardware")});

    for (QListWidget *list : {static_cast<QListWidget *>(&categories), static_cast<QListWidget *>(&tools),
                              static_cast<QListWidget *>(&later)}) {
        list->resize(300, 300);
        const QImage image = list->grab().toImage();
        const QColor painted = image.pixelColor(image.width() - 2, image.height() - 2);
        QCOMPARE(painted.name(), background.name());

        const QRect textArea = list->visualItemRect(list->item(0)) & image.rect();
        QVERIFY(!textArea.isEmpty());
        const double contrast = textContrast(image, textArea, painted);
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: text at %2 : 1")
                                                 .arg(QString::fromLatin1(list->metaObject()->className()))
                                                 .arg(contrast, 0, 'f', 2)));
    }
}

ZEM_UI_TEST_MAIN(TestListContrast)
#include "tst_listcontrast.moc"
