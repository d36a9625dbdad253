#include "pdfsource.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QVariant>
#include <private/qquickimagebase_p.h>
#include <private/qquickimagebase_p_p.h>
#include <private/qquickpixmapcache_p.h>
#include <private/qquicktableview_p.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

QtMessageHandler outerHandler = nullptr;
int depth = 0;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message == QLatin1String("QCoreApplication::postEvent: Unexpected null receiver"))
        return;
    outerHandler(type, context, message);
}

QQuickImageBasePrivate *imagePrivate(QQuickImageBase *image)
{
    return static_cast<QQuickImageBasePrivate *>(QQuickItemPrivate::get(image));
}

// Every page image under `item`.
void collectImages(QQuickItem *item, QList<QQuickImageBase *> *images)
{
    if (item->inherits("QQuickPdfPageImage"))
        images->append(static_cast<QQuickImageBase *>(item));
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectImages(child, images);
}

// The image lets its picture go; a drawing of it not begun yet is dropped.
void dropPicture(QQuickImageBase *image)
{
    imagePrivate(image)->pix.clear(image);
}

// Pages are drawn on the image reader's thread, in memory of that thread's own
// heap, which the C library keeps for later pictures once they are freed and
// does not give back: the pictures a view let go are given back once no page
// of it is being drawn.
void giveBack()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// QQuickImageBase::load is protected.
struct ImageLoad : QQuickImageBase
{
    using QQuickImageBase::load;
};

// A picture drawn on the image reader's thread, and only once every drawing
// taken up there before it has ended.
class ReaderMark : public QQuickImageProvider
{
public:
    ReaderMark() : QQuickImageProvider(QQmlImageProviderBase::Image) {}

    QImage requestImage(const QString &, QSize *size, const QSize &) override
    {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        if (size)
            *size = image.size();
        return image;
    }
};

const QString readerMarkId = QStringLiteral("kyrane-pdf-reader");

// Follows the page images of one view, a child of it.
class PageWatch : public QObject
{
    Q_OBJECT

public:
    PageWatch(QQuickItem *view, QQuickItem *table, QQuickItem *content)
        : QObject(view), m_view(view), m_table(table), m_content(content)
    {
        connect(content, &QQuickItem::childrenChanged, this, &PageWatch::scan);
        scan();
    }

    // After the scale changed: a page image whose size came out the same did not
    // load again, and draws its page anew.
    void afterDrop()
    {
        QMetaObject::invokeMethod(this, &PageWatch::redraw, Qt::QueuedConnection);
        released();
    }

private:
    void scan()
    {
        QList<QQuickImageBase *> images;
        collectImages(m_content, &images);
        // Without reuse Qt 6.4's table drops a jump asked before its first pages are
        // made: once they are, the table goes to the view's page.
        if (!m_made && !images.isEmpty()) {
            m_made = true;
            QMetaObject::invokeMethod(this, &PageWatch::showCurrent, Qt::QueuedConnection);
        }
        for (QQuickImageBase *image : std::as_const(images)) {
            if (m_followed.contains(image))
                continue;
            m_followed.insert(image);
            connect(image, &QObject::destroyed, this, [this, image] {
                m_followed.remove(image);
                released();
            });
            connect(image, &QQuickImageBase::statusChanged, this, [this] {
                if (m_released)
                    released();
            });
            // Where its width is not bound yet, the first one it takes decides.
            if (!fit(image))
                connect(image, &QQuickItem::widthChanged, this, &PageWatch::widthTaken);
            connect(image, &QQuickItem::implicitWidthChanged, this, &PageWatch::pictureTaken);
            makeReady(image);
        }
    }

    void showCurrent()
    {
        const int page = m_view->property("currentPage").toInt();
        if (m_table && page > 0)
            static_cast<QQuickTableView *>(m_table.data())->positionViewAtRow(page, QQuickTableView::AlignTop);
    }

    void pictureTaken() { makeReady(static_cast<QQuickImageBase *>(sender())); }

    // A new page image that finds its picture drawn already takes it without
    // becoming ready in Qt PDF 6.4; it is made ready as an image whose drawing came in.
    static void makeReady(QQuickImageBase *image)
    {
        if (image->status() != QQuickImageBase::Ready && imagePrivate(image)->pix.isReady())
            QMetaObject::invokeMethod(image, "requestFinished");
    }

    void widthTaken()
    {
        auto *image = static_cast<QQuickImageBase *>(sender());
        if (fit(image))
            disconnect(image, &QQuickItem::widthChanged, this, &PageWatch::widthTaken);
    }

    // A page image is drawn at the width it is shown at, as Qt PDF draws it after
    // a change of scale, so a new one does not start at 100 % and load again.
    bool fit(QQuickImageBase *image)
    {
        if (image->width() <= 0)
            return false;
        const QScreen *screen = image->window() ? image->window()->screen() : QGuiApplication::primaryScreen();
        const QSize size(int(image->width() * (screen ? screen->devicePixelRatio() : 1.0)), 0);
        QQuickImageBasePrivate *d = imagePrivate(image);
        if (d->sourcesize == size)
            return true;
        if (d->componentComplete) {
            dropPicture(image);
            released();
        }
        image->setSourceSize(size);
        return true;
    }

    // Pictures went: their memory is given back once the view settles.
    void released()
    {
        m_released = true;
        if (!m_settling) {
            m_settling = true;
            QMetaObject::invokeMethod(this, &PageWatch::settle, Qt::QueuedConnection);
        }
    }

    void settle()
    {
        m_settling = false;
        for (QObject *image : std::as_const(m_followed)) {
            if (static_cast<QQuickImageBase *>(image)->status() == QQuickImageBase::Loading)
                return;
        }
        m_released = false;
        giveBack();
    }

    void redraw()
    {
        QList<QQuickImageBase *> images;
        collectImages(m_view, &images);
        for (QQuickImageBase *image : std::as_const(images)) {
            if (imagePrivate(image)->pix.isNull() && !image->source().isEmpty())
                (image->*(&ImageLoad::load))();
        }
    }

    QQuickItem *m_view;
    QPointer<QQuickItem> m_table;
    QPointer<QQuickItem> m_content;
    QSet<QObject *> m_followed;
    bool m_made = false;
    bool m_released = false;
    bool m_settling = false;
};

// Deletes one retiring view, a child of it, once the image reader's thread has
// ended the drawing it may have been doing from the view's document.
class Retirement : public QObject
{
    Q_OBJECT

public:
    explicit Retirement(QQuickItem *view) : QObject(view), m_view(view) {}
    // The last child of the view to go: its document and pages went before. The
    // pictures it drew stay among Qt's unused ones, under a URL no view asks for again.
    ~Retirement() override
    {
        QQuickPixmap::purgeCache();
        giveBack();
    }

    void start()
    {
        QQmlEngine *engine = qmlEngine(m_view);
        if (!engine) {
            m_view->deleteLater();
            return;
        }
        if (!engine->imageProvider(readerMarkId))
            engine->addImageProvider(readerMarkId, new ReaderMark);
        static int marks = 0;
        const QUrl mark(QStringLiteral("image://%1/%2").arg(readerMarkId).arg(++marks));
        m_mark.load(engine, mark, QRect(), QSize(), QQuickPixmap::Asynchronous);
        if (m_mark.isLoading())
            m_mark.connectFinished(this, SLOT(done()));
        else
            done();
    }

public slots:
    void done()
    {
        m_mark.clear(this);
        m_view->deleteLater();
    }

private:
    QQuickItem *m_view;
    QQuickPixmap m_mark;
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
    // Qt keeps the pictures of pages under the document's URL: one of its own keeps
    // them from ever being drawn from another view's document, which may be gone
    // by then. Qt PDF opens the file the URL names, its fragment aside.
    static int documents = 0;
    QUrl own = source;
    own.setFragment(QStringLiteral("document-%1").arg(++documents));
    // A status handler may load again from inside the write: the outer handler stays the one to restore.
    if (depth++ == 0)
        outerHandler = qInstallMessageHandler(quietHandler);
    document->setProperty("source", own);
    if (--depth == 0)
        qInstallMessageHandler(outerHandler);
    return true;
}

void PdfSource::watch(QQuickItem *view)
{
    if (!view || view->findChild<PageWatch *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    const QList<QQuickItem *> items = view->findChildren<QQuickItem *>();
    for (QQuickItem *item : items) {
        if (!item->inherits("QQuickTableView"))
            continue;
        auto *content = item->property("contentItem").value<QQuickItem *>();
        if (!content)
            return;
        // A reused page image would load its new page while holding the old one.
        item->setProperty("reuseItems", false);
        new PageWatch(view, item, content);
        return;
    }
}

void PdfSource::dropPages(QQuickItem *view)
{
    auto *watch = view ? view->findChild<PageWatch *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!watch)
        return;
    QList<QQuickImageBase *> images;
    collectImages(view, &images);
    for (QQuickImageBase *image : std::as_const(images))
        dropPicture(image);
    watch->afterDrop();
}

void PdfSource::retire(QQuickItem *view)
{
    if (!view || view->findChild<Retirement *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    delete view->findChild<PageWatch *>(QString(), Qt::FindDirectChildrenOnly);
    // Out of any window the view makes no page image and lays out none again.
    view->setParentItem(nullptr);
    QList<QQuickImageBase *> images;
    collectImages(view, &images);
    for (QQuickImageBase *image : std::as_const(images))
        dropPicture(image);
    (new Retirement(view))->start();
}

#include "pdfsource.moc"
