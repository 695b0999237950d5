#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

// The icon-theme.cache of a theme folder (the format that
// gtk-update-icon-cache writes): a hash table from icon names to the
// folders that hold an image of that name.  Only a cache that is newer than
// its theme folder and every folder it lists is used.
class ZemIconThemeCache
{
public:
    explicit ZemIconThemeCache(const QString &themeDir);
    // A cache read from `contents`, whose folders are not looked at: for the
    // reader's tests.
    static std::unique_ptr<ZemIconThemeCache> fromContents(const QByteArray &contents);

    // More folders than this, a name in more folders than the cache lists,
    // or a hash chain longer than this is damage.
    static constexpr quint32 MaxFolders = 4096;
    static constexpr int MaxChain = 4096;

    bool isValid() const { return m_valid; }

    // What the cache says of one folder that holds an image of a name.
    struct Listed
    {
        QString dir; // relative to the theme folder
        bool png = false; // it holds name.png
        bool svg = false; // it holds name.svg
    };

    // The folders that hold `name`, and its image files there.
    QVector<Listed> lookUp(const QString &name);

private:
    ZemIconThemeCache() = default;
    // Reads the header and the folder list; with a theme folder, the cache
    // must be newer than every folder it lists.
    void readFolders(const QString &themeDir, const QDateTime &cacheTime);
    static quint32 hash(const char *p);
    quint16 read16(quint32 offset);
    quint32 read32(quint32 offset);
    // A NUL-terminated string inside the file, or null.
    const char *string(quint32 offset);

    QFile m_file;
    QByteArray m_contents;
    QStringList m_dirs; // the folders listed, by index
    const uchar *m_data = nullptr;
    quint32 m_size = 0;
    bool m_valid = false;
};
