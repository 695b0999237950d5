// The index.theme reader fed arbitrary bytes: every folder it takes lies
// inside the theme and has a size, every parent is a theme name, the counts
// stay within their bounds, and choosing a folder for any size and scale
// stays defined arithmetic (the sanitizers watch it) and finds one
// whenever there is one.

#include "fuzzcheck.h"

#include "zemthemeicons.h"

#include <climits>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QVector<ZemIconDir> dirs;
    QStringList parents;
    ZemThemeIcons::parseIndex(bytes, &dirs, &parents);
    FUZZ_CHECK(dirs.size() <= ZemThemeIcons::MaxDirs, QByteArray::number(dirs.size()));
    FUZZ_CHECK(parents.size() <= ZemThemeIcons::MaxParents, QByteArray::number(parents.size()));
    for (const QString &parent : qAsConst(parents))
        FUZZ_CHECK(ZemThemeIcons::isThemeName(parent), fuzzQuote(parent));
    ZemIconFiles files;
    for (const ZemIconDir &dir : qAsConst(dirs)) {
        FUZZ_CHECK(dir.size != 0, fuzzQuote(dir.path));
        FUZZ_CHECK(!dir.path.startsWith(QLatin1Char('/')) && !dir.path.split(QLatin1Char('/')).contains(QLatin1String("..")),
                   fuzzQuote(dir.path));
        ZemIconFile file;
        file.dir = dir;
        file.path = dir.path + QLatin1String("/icon.png");
        files.files.append(file);
    }
    for (int side : {1, 16, 48, 512, INT_MAX}) {
        for (int scale : {1, 2, 3}) {
            const ZemIconFile *chosen = files.fileForSize(side, scale);
            FUZZ_CHECK((chosen == nullptr) == files.files.isEmpty(),
                       QByteArray::number(side) + "@" + QByteArray::number(scale));
        }
    }
    return 0;
}
