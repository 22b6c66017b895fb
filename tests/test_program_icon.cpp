// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
//
// The window's icon is the icon theme's entry that the desktop entry names
// where the theme has one, else the icon built into the program, in every
// size that the package installs; the window takes it after its first frame.
// The desktop entry, its icon and the metainfo carry the program's one
// application id.
#include "programicon.h"
#include "qtcompat.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

const QList<int> INSTALLED_SIZES{16, 22, 24, 32, 48, 64, 128, 256};

QImage installed_icon(int size)
{
    return QImage(QStringLiteral(ZARVIN_SOURCE_DIR) + u"/data/icons/%1x%1/zarvin.png"_s.arg(size))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The text of the file `path` below the source tree's data/; empty when
// there is none.
QString data_file(const QString &path)
{
    QFile file(QStringLiteral(ZARVIN_SOURCE_DIR) + u"/data/"_s + path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The first match of `pattern`'s first group in `text`; empty when none.
QString first_match(const QString &text, const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text).captured(1);
}

// The icon theme's entry that the program's desktop entry names.
QString desktop_entry_icon()
{
    return first_match(data_file(program_id() + u".desktop"_s), u"^Icon=(.*)$"_s);
}

// An icon theme "hicolor" in `root` whose only entry, the one the desktop
// entry names, is a 32×32 square of `colour`.
void write_theme(const QString &root, const QColor &colour)
{
    QVERIFY(!desktop_entry_icon().isEmpty());
    const QString theme = root + u"/hicolor"_s;
    QVERIFY(QDir().mkpath(theme + u"/32x32/apps"_s));
    QFile index(theme + u"/index.theme"_s);
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=hicolor\nDirectories=32x32/apps\n\n"
                "[32x32/apps]\nSize=32\nContext=Applications\nType=Fixed\n");
    index.close();
    QImage square(32, 32, QImage::Format_ARGB32_Premultiplied);
    square.fill(colour);
    QVERIFY(square.save(theme + u"/32x32/apps/"_s + desktop_entry_icon() + u".png"_s));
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

    // A software centre and a desktop shell find the desktop entry, its icon
    // and the metainfo by the same id the window carries.
    void theDataFilesNameTheProgramsId_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pattern");
        const QString desktop_entry = program_id() + u".desktop"_s;
        const QString metainfo = program_id() + u".metainfo.xml"_s;
        QTest::newRow("desktop entry's icon") << desktop_entry << u"^Icon=(.*)$"_s;
        QTest::newRow("desktop entry's window class") << desktop_entry << u"^StartupWMClass=(.*)$"_s;
        QTest::newRow("metainfo's id") << metainfo << u"<id>(.*)</id>"_s;
        QTest::newRow("metainfo's desktop entry") << metainfo << u"<launchable type=\"desktop-id\">(.*)[.]desktop<"_s;
    }

    void theDataFilesNameTheProgramsId()
    {
        QFETCH(QString, file);
        QFETCH(QString, pattern);
        const QString text = data_file(file);
        QVERIFY2(!text.isEmpty(), qPrintable(u"data/"_s + file + u" is missing or empty"_s));
        QCOMPARE(first_match(text, pattern), u"org.example.zarvin"_s);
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
        QCOMPARE(icon.name(), desktop_entry_icon());
        QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().pixelColor(16, 16), QColor(Qt::red));
    }

    // The icon is looked up only once the window has shown its first frame,
    // and then the window carries it.
    void aWindowTakesTheIconAfterItsFirstFrame()
    {
        QTemporaryDir themes;
        QVERIFY(themes.isValid());
        write_theme(themes.path(), Qt::red);
        QIcon::setThemeSearchPaths({themes.path()});
        QApplication::setWindowIcon(QIcon());

        QWidget window;
        give_program_icon_after_first_frame(window);
        QCoreApplication::processEvents();
        QVERIFY(QApplication::windowIcon().isNull());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.windowIcon().name(), desktop_entry_icon());
        QCOMPARE(window.windowHandle()->icon().pixmap(QSize(32, 32)).toImage().pixelColor(16, 16), QColor(Qt::red));
    }
};

ZARVIN_TEST_MAIN(ProgramIconTest)
#include "test_program_icon.moc"
