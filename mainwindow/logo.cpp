#include "logo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

QString find_logo_file()
{
    const QString name = u"logo.jpg"_s;
    const QStringList candidates{
        QCoreApplication::applicationDirPath() + u"/../share/zarvin/"_s + name,
        QDir::current().absoluteFilePath(name),
    };
    for (const QString &candidate : candidates) {
        const QFileInfo file(candidate);
        if (file.isFile() && file.isReadable())
            return file.canonicalFilePath();
    }
    return {};
}
