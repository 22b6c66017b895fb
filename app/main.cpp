#include "qtcompat.h"
#include "toolkittexts.h"
#include "zarvinmainwindow.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    // The names by which a desktop shell matches the window with the
    // program's desktop entry (data/zarvin.desktop) and its icon.
    QApplication::setApplicationName(u"zarvin"_s);
    QApplication::setDesktopFileName(u"zarvin"_s);
    QApplication application(argc, argv);
    install_toolkit_russian_texts(application);
    zarvinMainWindow window(nullptr, {});
    window.show();
    QObject::connect(&application, SIGNAL(lastWindowClosed()), &application, SLOT(quit()));
    return application.exec();
}
