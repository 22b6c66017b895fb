// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The program as a command: its help, its version and its mistakes answered
// without any display, and its end when it has no display to open its window
// on.
#include "qtcompat.h"
#include "testsupport.h"

#include <QProcess>
#include <QProcessEnvironment>

using namespace Qt::StringLiterals;

namespace {

// The build passes in the path and the version as string literals, which QStringLiteral requires.
const QString PROGRAM = QStringLiteral(ZARVIN_PROGRAM);
// The line break belongs to the expected text, as the whole output is compared and not just its
// beginning.
const QString VERSION_LINE = u"zarvin "_s + QStringLiteral(ZARVIN_VERSION) + u'\n';
const QString NO_SESSION_LINE =
    u"zarvin: программе нужен графический сеанс, а открыть окно не удалось ни на одном дисплее.\n"_s;

enum class Session {
    NONE,
    // DISPLAY names an X server that is not there.
    UNREACHABLE,
};

// The initial values describe a failed run. If the program cannot be started or does not end in
// time, they come back unchanged, and the check for a normal exit fails first.
struct Run
{
    int exit_code = -1;
    QProcess::ExitStatus exit_status = QProcess::CrashExit;
    QString out;
    QString err;
};

Run run(const QStringList &arguments, Session display)
{
    // Starts from the environment of the test itself and takes out what could lead to a display. A
    // platform set from outside, such as offscreen, would otherwise let the window open and spoil
    // the tests that expect a failure.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s, u"WAYLAND_SOCKET"_s})
        environment.remove(name);
    // Set after the removal above, so this is the only display the program can find.
    if (display == Session::UNREACHABLE)
        environment.insert(u"DISPLAY"_s, u":59999"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(PROGRAM, arguments);
    Run result;
    // Also returns false when the program could not be started. If it is still running after the
    // minute, the destructor of QProcess kills it on return.
    if (!process.waitForFinished(60000))
        return result;
    result.exit_code = process.exitCode();
    result.exit_status = process.exitStatus();
    // The program's messages are in Russian, so the bytes have to be decoded as UTF-8 before they
    // are compared.
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace

// Needed for a Session in a column of test data. The macro specialises a Qt template, so it stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Session)

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void helpAndVersionArePrintedWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("is_help");
        QTest::newRow("--help") << QStringList{u"--help"_s} << true;
        QTest::newRow("-h") << QStringList{u"-h"_s} << true;
        QTest::newRow("-?") << QStringList{u"-?"_s} << true;
        QTest::newRow("--version") << QStringList{u"--version"_s} << false;
        QTest::newRow("-v") << QStringList{u"-v"_s} << false;
        // Both ways of giving a toolkit option its value are covered, as the next argument and
        // after "=". Neither may be taken for a mistake or hide the option that follows.
        QTest::newRow("a toolkit option before --version")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"-style=fusion"_s, u"--version"_s} << false;
    }

    void helpAndVersionArePrintedWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, is_help);

        const Run result = run(arguments, Session::NONE);
        QCOMPARE(result.exit_status, QProcess::NormalExit);
        QCOMPARE(result.exit_code, 0);
        QCOMPARE(result.err, QString());
        if (is_help) {
            QVERIFY2(result.out.startsWith(u"Использование: "_s), qPrintable(result.out));
            for (const QString &option : {u"-h, --help"_s, u"-v, --version"_s, u"-platform"_s})
                QVERIFY2(result.out.contains(option), qPrintable(option));
            // The toolkit's options are passed on, not offered one by one.
            QVERIFY(!result.out.contains(u"-qwindowtitle"_s));
        } else {
            // Compared as a whole, so an extra line in the output fails the test.
            QCOMPARE(result.out, VERSION_LINE);
        }
    }

    void aMistakeInTheCommandLineShowsTheUsageAndEndsWithOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The mistake is expected in its quotes, as the message shows it.
        QTest::addColumn<QString>("mistake");
        QTest::newRow("unknown long option") << QStringList{u"--bogus"_s} << u"«bogus»"_s;
        QTest::newRow("unknown short option") << QStringList{u"-x"_s} << u"«x»"_s;
        // The mistake outweighs the request for help: the exit code is 1 and nothing goes to
        // standard output.
        QTest::newRow("unknown option after --help") << QStringList{u"--help"_s, u"--bogus"_s} << u"«bogus»"_s;
        QTest::newRow("an argument") << QStringList{u"records.txt"_s} << u"«records.txt»"_s;
        QTest::newRow("toolkit option without its value") << QStringList{u"-platform"_s} << u"«-platform»"_s;
    }

    void aMistakeInTheCommandLineShowsTheUsageAndEndsWithOne()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mistake);

        const Run result = run(arguments, Session::NONE);
        QCOMPARE(result.exit_status, QProcess::NormalExit);
        QCOMPARE(result.exit_code, 1);
        QCOMPARE(result.out, QString());
        const QString first_line = result.err.section(u'\n', 0, 0);
        QVERIFY2(first_line.startsWith(u"zarvin: "_s) && first_line.contains(mistake), qPrintable(result.err));
        // The line break in front makes sure that the usage starts on a line of its own, below the
        // message.
        QVERIFY2(result.err.contains(u"\nИспользование: "_s), qPrintable(result.err));
    }

    void withoutADisplayItSaysSoAndWhatFailedAndEndsWithOne_data()
    {
        QTest::addColumn<Session>("display");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no display at all") << Session::NONE << QStringList();
        QTest::newRow("an X server that is not there") << Session::UNREACHABLE << QStringList();
        // Naming the platform on the command line must end in the same message as leaving the
        // choice to the toolkit.
        QTest::newRow("the X window system asked for") << Session::UNREACHABLE << QStringList{u"-platform"_s, u"xcb"_s};
    }

    void withoutADisplayItSaysSoAndWhatFailedAndEndsWithOne()
    {
        QFETCH(Session, display);
        QFETCH(QStringList, arguments);

        const Run result = run(arguments, display);
        // Not aborted: ended by itself.
        QCOMPARE(result.exit_status, QProcess::NormalExit);
        QCOMPARE(result.exit_code, 1);
        // The sentence, then one line of what the toolkit could not open.
        const QStringList lines = result.err.split(u'\n');
        // Splitting "sentence\ndetail\n" gives three parts, the last one empty because of the
        // final line break. A further line from the toolkit would make it four.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0) + u'\n', NO_SESSION_LINE);
        // Only fixed pieces of the line are checked, as the list of plugins depends on the Qt
        // installation.
        QVERIFY2(lines.at(1).contains(u"display"_s) && lines.at(1).contains(u"Available platform plugins are: "_s),
                 qPrintable(result.err));
        QCOMPARE(lines.at(2), QString());
        QCOMPARE(result.out, QString());
    }
};

ZARVIN_TEST_MAIN(CommandLineTest)
#include "test_command_line.moc"
