#include "pdfsource.h"

#include <QQmlFile>
#include <QVariant>

namespace {

QtMessageHandler outerHandler = nullptr;
int depth = 0;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message == QLatin1String("QCoreApplication::postEvent: Unexpected null receiver"))
        return;
    outerHandler(type, context, message);
}

} // namespace

bool PdfSource::assign(QObject *document, const QUrl &source)
{
    if (!document)
        return false;
    // Only a local file: or qrc: URL names a file: given a relative one, another
    // scheme or an empty path, Qt PDF opens a file of no name, which warns.
    if (source.isRelative() || QQmlFile::urlToLocalFileOrQrc(source).isEmpty())
        return false;
    // A status handler may load again from inside the write: the outer handler stays the one to restore.
    if (depth++ == 0)
        outerHandler = qInstallMessageHandler(quietHandler);
    document->setProperty("source", source);
    if (--depth == 0)
        qInstallMessageHandler(outerHandler);
    return true;
}
