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

// Watches the page images of one retiring view, a child of it, and deletes
// the view when the last drawing of its pages has come back.
class Retirement : public QObject
{
    Q_OBJECT

public:
    explicit Retirement(QQuickItem *view) : QObject(view), m_view(view) {}

public slots:
    void check()
    {
        if (m_done)
            return;
        bool drawing = false;
        collect(m_view, &drawing);
        if (!drawing) {
            m_done = true;
            m_view->deleteLater();
        }
    }

private:
    // Every page image under `item`; each one still loading is watched until it is not.
    void collect(QQuickItem *item, bool *drawing)
    {
        if (item->inherits("QQuickPdfPageImage") && item->property("status").toInt() == 2) { // Image.Loading
            *drawing = true;
            connect(item, SIGNAL(statusChanged(QQuickImageBase::Status)), this, SLOT(check()), Qt::UniqueConnection);
        }
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children)
            collect(child, drawing);
    }

    QQuickItem *m_view;
    bool m_done = false;
};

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

void PdfSource::retire(QQuickItem *view)
{
    if (!view || view->findChild<Retirement *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    (new Retirement(view))->check();
}

#include "pdfsource.moc"
