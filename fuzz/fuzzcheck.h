#pragma once

// What the harnesses share: a fixed environment, and the check that stops a
// run when an invariant does not hold (libFuzzer then keeps the input).

#include <QByteArray>
#include <QString>

#include <clocale>
#include <cstdio>
#include <cstdlib>

// Every harness reads text as the program does at a desktop: UTF-8 locale,
// and widgets on the offscreen platform.
inline void fuzzEnvironment()
{
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setlocale(LC_ALL, "");
}

// Printable form of a string for the failure message: non-printable and
// non-ASCII characters as \uXXXX.
inline QByteArray fuzzQuote(const QString &text)
{
    QByteArray out = "\"";
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('\\')) {
            out += char(c.unicode());
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(c.unicode()));
            out += buf;
        }
    }
    return out + "\"";
}

#define FUZZ_CHECK(condition, detail)                                               \
    do {                                                                            \
        if (!(condition)) {                                                         \
            std::fprintf(stderr, "%s:%d: invariant does not hold: %s\n%s\n",       \
                         __FILE__, __LINE__, #condition,                            \
                         QByteArray(detail).constData());                           \
            std::abort();                                                           \
        }                                                                           \
    } while (false)
