#include "pdfsource.h"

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

void PdfSource::assign(QObject *document, const QUrl &source)
{
    if (!document)
        return;
    // A status handler may load again from inside the write: the outer handler stays the one to restore.
    if (depth++ == 0)
        outerHandler = qInstallMessageHandler(quietHandler);
    document->setProperty("source", source);
    if (--depth == 0)
        qInstallMessageHandler(outerHandler);
}
