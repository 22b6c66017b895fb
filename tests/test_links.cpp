// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The addresses of the card's contacts, clicked on a real X server (the xcb
// platform, under the Xvfb that scripts/with-xvfb starts), whose platform
// opens them with the desktop's programs as a user's does: with a browser
// there, and with none.
#include "editorinput.h"
#include "qtcompat.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextBrowser>
#include <QToolTip>

#include <cstdio>
#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;
using zarvin_test::child;

namespace {

const QString CANNOT_OPEN = u"Не удалось открыть ссылку: в системе не нашлось программы, которая её открывает."_s;

// The search path and the variables that name a browser, as the desktop has
// them while it lives: with `browser` as the only program on the path, or
// with no program at all. Its programs lie in the same folder each time, as a
// desktop's lie in /usr/bin: the toolkit remembers where it found one.
class Desktop
{
public:
    explicit Desktop(const QByteArray &browser = {})
    {
        for (const char *name : VARIABLES)
            saved.append(qgetenv(name));
        QDir().mkpath(folder);
        if (!browser.isEmpty()) {
            QFile program(file(u"xdg-open"_s));
            if (program.open(QIODevice::WriteOnly)) {
                program.write(browser);
                program.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            }
        }
        qputenv("PATH", folder.toLocal8Bit());
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }

    ~Desktop()
    {
        QDir(folder).removeRecursively();
        for (qsizetype i = 0; i < saved.size(); ++i) {
            if (saved.at(i).isNull())
                qunsetenv(VARIABLES[i]);
            else
                qputenv(VARIABLES[i], saved.at(i));
        }
    }

    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    [[nodiscard]] QString file(const QString &name) const
    {
        return folder + u'/' + name;
    }

private:
    static constexpr const char *VARIABLES[] = {"PATH", "BROWSER", "DEFAULT_BROWSER"};
    static QString programs_folder()
    {
        static const QTemporaryDir root;
        return root.filePath(u"bin"_s);
    }

    const QString folder = programs_folder();
    QList<QByteArray> saved;
};

std::unique_ptr<zarvinMainWindow> window_with_contacts(const QString &contacts)
{
    auto window = std::make_unique<zarvinMainWindow>();
    window->show();
    // Without a window manager the program asks the X server for the
    // keyboard itself.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    zarvin_test::save_record(window.get(), zarvin_test::EditorEntry().with_contacts(contacts));
    return window;
}

// Takes what the program writes on its standard error while it lives.
class CapturedStderr
{
public:
    CapturedStderr()
    {
        if (file.open()) {
            std::fflush(stderr);
            saved = ::dup(STDERR_FILENO);
            ::dup2(file.handle(), STDERR_FILENO);
        }
    }

    ~CapturedStderr()
    {
        restore();
    }

    CapturedStderr(const CapturedStderr &) = delete;
    CapturedStderr &operator=(const CapturedStderr &) = delete;

    // What was written, with the standard error given back.
    [[nodiscard]] QString text()
    {
        restore();
        file.seek(0);
        return QString::fromLocal8Bit(file.readAll());
    }

private:
    void restore()
    {
        if (saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        saved = -1;
    }

    QTemporaryFile file;
    int saved = -1;
};

void click_link(QTextBrowser *contacts)
{
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QTest::mouseClick(contacts->viewport(), Qt::LeftButton, Qt::NoModifier, zarvin_test::character_middle(contacts, 3));
}

} // namespace

class LinksTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == u"xcb"_s, "runs on an X server");
    }

    void init()
    {
        QToolTip::hideText();
    }

    // The toolkit would print that it found no browser; that would fail the
    // test as a warning. The card says so instead.
    void anAddressWithNoProgramToOpenItSaysSoAtTheCard_data()
    {
        QTest::addColumn<QString>("contacts");
        QTest::newRow("web address") << u"https://example.ru/page"_s;
        QTest::newRow("e-mail") << u"ivanov@mail.ru"_s;
    }

    void anAddressWithNoProgramToOpenItSaysSoAtTheCard()
    {
        QFETCH(QString, contacts);

        const Desktop without_browser;
        const auto window = window_with_contacts(contacts);
        QVERIFY(window);
        auto *browser = child<QTextBrowser>(window.get(), u"info_label_contacts"_s);
        click_link(browser);

        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text().remove(u'\n'), CANNOT_OPEN);
        const QWidget *tip = zarvin_test::shown_tooltip();
        QVERIFY(tip);
        // Under the contacts, from their left edge.
        const QRect contacts_on_screen(browser->mapToGlobal(QPoint(0, 0)), browser->size());
        QVERIFY2(qAbs(tip->x() - contacts_on_screen.left()) < browser->width() &&
                     tip->y() >= contacts_on_screen.top() && tip->y() < contacts_on_screen.bottom() + 40,
                 qPrintable(u"tip at %1, %2"_s.arg(tip->x()).arg(tip->y())));
        QVERIFY(browser->source().isEmpty());
        QCOMPARE(browser->toPlainText(), contacts);
    }

    // With a browser on the desktop the address goes to it, and the card
    // says nothing.
    void anAddressGoesToTheDesktopsBrowser_data()
    {
        QTest::addColumn<QString>("contacts");
        QTest::addColumn<QString>("opened");
        QTest::newRow("web address") << u"https://example.ru/page"_s << u"https://example.ru/page"_s;
        QTest::newRow("e-mail") << u"ivanov@mail.ru"_s << u"mailto:ivanov@mail.ru"_s;
    }

    void anAddressGoesToTheDesktopsBrowser()
    {
        QFETCH(QString, contacts);
        QFETCH(QString, opened);

        const Desktop with_browser("#!/bin/sh\necho \"$1\" > \"$0.opened\"\n");
        const auto window = window_with_contacts(contacts);
        QVERIFY(window);
        auto *browser = child<QTextBrowser>(window.get(), u"info_label_contacts"_s);
        click_link(browser);

        QFile record(with_browser.file(u"xdg-open.opened"_s));
        QTRY_VERIFY(record.exists() && record.size() > 0);
        QVERIFY(record.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(record.readAll()).trimmed(), opened);
        QVERIFY(!QToolTip::isVisible());
        QVERIFY(browser->source().isEmpty());
    }

    // The desktop's opener is there but does not open the address: the card
    // says so as it does when there is none, and what the opener complains
    // stays off the program's output.
    void anOpenerThatFailsIsExplainedAtTheCard_data()
    {
        QTest::addColumn<QByteArray>("opener");
        QTest::newRow("finds no browser")
            << QByteArray("#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n");
        QTest::newRow("is killed") << QByteArray("#!/bin/sh\necho \"going down\" >&2\nkill -9 $$\n");
        QTest::newRow("cannot start") << QByteArray("#!/nonexistent/interpreter\n");
    }

    void anOpenerThatFailsIsExplainedAtTheCard()
    {
        QFETCH(QByteArray, opener);

        const Desktop failing(opener);
        const auto window = window_with_contacts(u"сайт https://example.ru/page"_s);
        QVERIFY(window);
        auto *browser = child<QTextBrowser>(window.get(), u"info_label_contacts"_s);
        CapturedStderr output;
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier,
                          zarvin_test::character_middle(browser, 8));

        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 20000);
        QCOMPARE(QToolTip::text().remove(u'\n'), CANNOT_OPEN);
        QCOMPARE(output.text(), QString());
        QCOMPARE(browser->toPlainText(), u"сайт https://example.ru/page"_s);
        QVERIFY(browser->source().isEmpty());
    }
};

ZARVIN_TEST_MAIN(LinksTest)
#include "test_links.moc"
