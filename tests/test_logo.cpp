// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The start page shows the logo found beside the program (share/zarvin next
// to its bin folder) or else in the working directory, from wherever the
// program is started; with no picture it stays blank, noted only among the
// info messages of the "zarvin" logging category, which are off by default.
//
// Where the program finds its data depends on where its executable lies, so
// the cases without data beside it run a copy of this test program in a
// folder of its own.
#include "logo.h"
#include "qtcompat.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using zarvin_test::child;

namespace {

const QString PICTURE_REPORT = u"start page picture: "_s;
const QString NO_PICTURE = u"none"_s;

// Runs in the working directory `directory` for as long as it lives.
class WorkingDirectory
{
public:
    explicit WorkingDirectory(const QString &directory) : previous(QDir::currentPath())
    {
        QDir::setCurrent(directory);
    }
    ~WorkingDirectory()
    {
        QDir::setCurrent(previous);
    }
    WorkingDirectory(const WorkingDirectory &) = delete;
    WorkingDirectory &operator=(const WorkingDirectory &) = delete;

private:
    QString previous;
};

QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

QString logo_beside_this_program()
{
    return QCoreApplication::applicationDirPath() + u"/../share/zarvin/logo.jpg"_s;
}

// What the label paints over a background of a colour the pictures lack: the
// bounding box of the rest, empty when it paints nothing.
QRect painted_area(QLabel *label)
{
    const QColor background(Qt::magenta);
    QPalette palette = label->palette();
    palette.setColor(label->backgroundRole(), background);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    const QImage image = label->grab().toImage();
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// Checks that the label shows a picture of `picture_size`, undistorted,
// centred in the label's contents and reaching two of their opposite edges.
void verify_fitted(QLabel *label, const QSize &picture_size)
{
    const QRect room = label->contentsRect();
    const QRect area = painted_area(label);
    QVERIFY2(room.contains(area), qPrintable(u"the picture is cut off"_s));
    // Within a pixel of the picture's proportions.
    const int distortion = qAbs(area.width() * picture_size.height() - area.height() * picture_size.width());
    QVERIFY2(distortion <= qMax(picture_size.width(), picture_size.height()),
             qPrintable(u"%1×%2 shown for a %3×%4 picture"_s.arg(area.width())
                            .arg(area.height())
                            .arg(picture_size.width())
                            .arg(picture_size.height())));
    QVERIFY(area.width() == room.width() || area.height() == room.height());
    QVERIFY(qAbs((area.left() - room.left()) - (room.right() - area.right())) <= 1);
    QVERIFY(qAbs((area.top() - room.top()) - (room.bottom() - area.bottom())) <= 1);
}

// The mean difference of two images of one size, per colour channel.
double mean_difference(const QImage &a, const QImage &b)
{
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * first.width() * first.height());
}

// A picture that differs from the program's logo in size.
void write_picture(const QString &path, const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(picture.save(path, "JPG"));
}

} // namespace

class LogoTest : public QObject
{
    Q_OBJECT

private slots:
    // Also run by the copies below, each in its own layout of folders; it
    // reports what it found for them to check.
    void theStartPageShowsThePictureThatIsFound()
    {
        const QString file = find_logo_file();
        qInfo("%s%s", qPrintable(PICTURE_REPORT), qPrintable(file.isEmpty() ? NO_PICTURE : file));

        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *label = child<QLabel>(&window, u"label_start"_s);
        QVERIFY(label->isVisible());
        // The picture itself, not the form's HTML, which would show a broken
        // image where there is no picture.
        QVERIFY(label->text().isEmpty());
        if (file.isEmpty())
            QVERIFY(painted_area(label).isEmpty());
        else
            verify_fitted(label, QImage(file).size());
    }

    void theLogoFitsThePageAtEveryWindowSize_data()
    {
        QTest::addColumn<QSize>("window_size");

        QTest::newRow("smallest") << QSize(1, 1);
        QTest::newRow("wide and low") << QSize(1600, 1);
        QTest::newRow("narrow and tall") << QSize(1, 1500);
        QTest::newRow("largest") << QSize(2000, 1800);
    }

    void theLogoFitsThePageAtEveryWindowSize()
    {
        QFETCH(QSize, window_size);

        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(window_size);
        QTRY_COMPARE(window.size(), window_size.expandedTo(window.minimumSize()).boundedTo(window.maximumSize()));
        verify_fitted(child<QLabel>(&window, u"label_start"_s), QImage(find_logo_file()).size());
    }

    // At the window's usual size the page paints the logo in the screen's own
    // pixels, scaled once from the picture: at a scale factor of 2 (CTest
    // runs this case again so) the picture has a pixel for every pixel
    // painted, and no copy at the label's size is scaled up.
    void theLogoIsPaintedInTheScreensPixels()
    {
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *label = child<QLabel>(&window, u"label_start"_s);
        const qreal ratio = label->devicePixelRatioF();
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        const QImage picture(find_logo_file());

        const QRect area = painted_area(label);
        const QImage painted = label->grab().toImage().copy(area);
        const QString sizes = u"%1×%2 painted from a %3×%4 picture at a ratio of %5"_s.arg(area.width())
                                  .arg(area.height())
                                  .arg(picture.width())
                                  .arg(picture.height())
                                  .arg(ratio);
        QVERIFY2(area.width() <= picture.width() && area.height() <= picture.height(), qPrintable(sizes));
        // A copy at the label's size, scaled up to the screen's pixels, is
        // more than a whole colour step off on average at a ratio of 2.
        const QImage once = picture.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = mean_difference(painted, once);
        QVERIFY2(difference < 0.25, qPrintable(sizes + u": %1 off the picture scaled once"_s.arg(difference)));
    }

    void theLogoBesideTheProgramIsFoundFromAnyWorkingDirectory()
    {
        QVERIFY(QFileInfo(logo_beside_this_program()).isFile());
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const WorkingDirectory working_directory(elsewhere.path());

        QCOMPARE(find_logo_file(), canonical(logo_beside_this_program()));
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!painted_area(child<QLabel>(&window, u"label_start"_s)).isEmpty());
    }

    void aCopyOfTheProgramFindsItsPicture_data()
    {
        QTest::addColumn<bool>("picture_beside_the_program");
        QTest::addColumn<bool>("picture_in_working_directory");
        QTest::addColumn<bool>("info_on");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no picture anywhere") << false << false << false << NO_PICTURE;
        QTest::newRow("only in the working directory") << false << true << false << u"work/logo.jpg"_s;
        QTest::newRow("only beside the program") << true << false << false << u"share/zarvin/logo.jpg"_s;
        QTest::newRow("beside the program first") << true << true << false << u"share/zarvin/logo.jpg"_s;
        // The program's info messages, when turned on, tell of a missing
        // picture and of nothing else.
        QTest::newRow("no picture anywhere, info on") << false << false << true << NO_PICTURE;
        QTest::newRow("beside the program, info on") << true << false << true << u"share/zarvin/logo.jpg"_s;
    }

    void aCopyOfTheProgramFindsItsPicture()
    {
        QFETCH(bool, picture_beside_the_program);
        QFETCH(bool, picture_in_working_directory);
        QFETCH(bool, info_on);
        QFETCH(QString, expected);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString base = canonical(root.path());
        const QString copy = base + u"/bin/"_s + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QVERIFY(QDir().mkpath(base + u"/bin"_s));
        QVERIFY(QDir().mkpath(base + u"/work"_s));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        if (picture_beside_the_program)
            write_picture(base + u"/share/zarvin/logo.jpg"_s, QSize(40, 30));
        if (picture_in_working_directory)
            write_picture(base + u"/work/logo.jpg"_s, QSize(30, 20));

        QProcess program;
        program.setProgram(copy);
        program.setArguments({u"theStartPageShowsThePictureThatIsFound"_s});
        program.setWorkingDirectory(base + u"/work"_s);
        if (info_on) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"QT_LOGGING_RULES"_s, u"zarvin.info=true"_s);
            program.setProcessEnvironment(environment);
        }
        program.start();
        QVERIFY(program.waitForFinished(60000));
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 qPrintable(u"exit code %1, output:\n%2\nerrors:\n%3"_s.arg(program.exitCode()).arg(output, errors)));
        QCOMPARE(errors, QString());
        // The test's log shows the program's messages.
        QCOMPARE(output.contains(u"No logo.jpg in "_s), info_on && expected == NO_PICTURE);
        const QString expected_report = PICTURE_REPORT + (expected == NO_PICTURE ? expected : base + u'/' + expected);
        QVERIFY2(output.contains(expected_report), qPrintable(output));
        // Windows keeps a program's file until the program has wholly gone,
        // which can be a moment after its exit code is known.
        QTRY_VERIFY(QDir(base).removeRecursively());
    }
};

ZARVIN_TEST_MAIN(LogoTest)
#include "test_logo.moc"
