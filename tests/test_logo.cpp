// The start page shows the logo found beside the program (share/zarvin next
// to its bin folder) or else in the working directory, from wherever the
// program is started; with no picture it stays blank and says nothing.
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
        QTest::addColumn<QString>("expected");

        QTest::newRow("no picture anywhere") << false << false << NO_PICTURE;
        QTest::newRow("only in the working directory") << false << true << u"work/logo.jpg"_s;
        QTest::newRow("only beside the program") << true << false << u"share/zarvin/logo.jpg"_s;
        QTest::newRow("beside the program first") << true << true << u"share/zarvin/logo.jpg"_s;
    }

    void aCopyOfTheProgramFindsItsPicture()
    {
        QFETCH(bool, picture_beside_the_program);
        QFETCH(bool, picture_in_working_directory);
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
        program.start();
        QVERIFY(program.waitForFinished(60000));
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, qPrintable(output));
        QCOMPARE(errors, QString());
        const QString expected_report = PICTURE_REPORT + (expected == NO_PICTURE ? expected : base + u'/' + expected);
        QVERIFY2(output.contains(expected_report), qPrintable(output));
    }
};

ZARVIN_TEST_MAIN(LogoTest)
#include "test_logo.moc"
