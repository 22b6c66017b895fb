// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
//
// The window's icon is the icon theme's entry "zarvin" where the theme has
// one, else the icon built into the program, in every size that the package
// installs.
#include "programicon.h"
#include "qtcompat.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QList<int> INSTALLED_SIZES{16, 22, 24, 32, 48, 64, 128, 256};

QImage installed_icon(int size)
{
    return QImage(QStringLiteral(ZARVIN_SOURCE_DIR) + u"/data/icons/%1x%1/zarvin.png"_s.arg(size))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// An icon theme "hicolor" in `root` whose only entry, "zarvin", is a
// 32×32 square of `colour`.
void write_theme(const QString &root, const QColor &colour)
{
    const QString theme = root + u"/hicolor"_s;
    QVERIFY(QDir().mkpath(theme + u"/32x32/apps"_s));
    QFile index(theme + u"/index.theme"_s);
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=hicolor\nDirectories=32x32/apps\n\n"
                "[32x32/apps]\nSize=32\nContext=Applications\nType=Fixed\n");
    index.close();
    QImage square(32, 32, QImage::Format_ARGB32_Premultiplied);
    square.fill(colour);
    QVERIFY(square.save(theme + u"/32x32/apps/zarvin.png"_s));
}

} // namespace

class ProgramIconTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QIcon::setThemeName(u"hicolor"_s);
    }

    void withoutAThemeEntryTheBuiltInIconHasEveryInstalledSize()
    {
        QTemporaryDir no_theme;
        QVERIFY(no_theme.isValid());
        QIcon::setThemeSearchPaths({no_theme.path()});

        const QIcon icon = program_icon();
        QList<int> sizes;
        for (const QSize &size : icon.availableSizes())
            sizes.append(size.width());
        QCOMPARE(sizes, INSTALLED_SIZES);
        for (const int size : INSTALLED_SIZES) {
            QCOMPARE(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     installed_icon(size));
        }
    }

    void theIconThemesEntryComesFirst()
    {
        QTemporaryDir themes;
        QVERIFY(themes.isValid());
        write_theme(themes.path(), Qt::red);
        QIcon::setThemeSearchPaths({themes.path()});

        const QIcon icon = program_icon();
        QCOMPARE(icon.name(), u"zarvin"_s);
        QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().pixelColor(16, 16), QColor(Qt::red));
    }
};

ZARVIN_TEST_MAIN(ProgramIconTest)
#include "test_program_icon.moc"
