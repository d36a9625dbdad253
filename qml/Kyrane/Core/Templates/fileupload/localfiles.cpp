/*
 * Gives scripts the sizes of local files and lets them put off work to a later turn of the event
 * loop. One file is answered at once, names can be looked up in a folder model that is already
 * filled, and a whole folder is read by a SizeReader that works in slices on a zero timer. Inside
 * the code -1 stands for no size; the arrays handed to script carry null in its place.
 */
#include "localfiles.h"

#include "outsidedata.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QJSEngine>
#include <QUrl>

namespace {

// Bytes of the file `name` in the folder `folder` (a path ending in "/"), -1
// where a listing of the folder would show no readable file of that name.
double sizeIn(const QString &folder, const QString &name)
{
    // The name must be one entry of the folder: with a slash, "../a.txt" would reach a file
    // outside it.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return -1.0;
    const QFileInfo info(folder + name);
    return info.isFile() && info.isReadable() ? double(info.size()) : -1.0;
}

// One folder's sizes, read and answered a slice per turn, so a folder of
// thousands of files never holds a frame.
class SizeReader : public QObject
{
public:
    // The owner becomes the parent, so its destruction ends the reading with no further answer.
    // The timer makes the first answer come after the constructor has returned.
    SizeReader(QObject *owner, const QString &folder, const QJSValue &names, const QJSValue &done)
        : QObject(owner)
        , m_folder(folder)
        , m_names(names)
        , m_done(done)
    {
        m_turn.setInterval(0);
        m_turn.setSingleShot(true);
        connect(&m_turn, &QTimer::timeout, this, &SizeReader::step);
        m_turn.start();
    }

private:
    // What one turn reads at most: its answers are taken in on the same turn.
    static constexpr int sliceMs = 8;
    static constexpr int sliceMost = 1000;

    // Read again on each turn because the array may grow. A length that is no number counts as 0,
    // which ends the reading with one empty, last answer.
    quint32 wanted() const
    {
        const QJSValue length = m_names.property(QStringLiteral("length"));
        return length.isNumber() ? length.toUInt() : 0;
    }

    void step()
    {
        // A folder that cannot be listed shows no file.
        if (m_read == 0 && !m_checked) {
            m_checked = true;
            const QFileInfo folder(m_folder);
            m_listable = folder.isDir() && folder.isReadable();
        }
        QElapsedTimer clock;
        clock.start();
        const quint32 count = wanted();
        QList<double> sizes;
        // Whichever limit is met first ends the slice. If time allows, 2500 names are answered as
        // 1000, 1000 and 500, the third with `last` true.
        while (m_read < count && sizes.size() < sliceMost && clock.elapsed() < sliceMs) {
            const QJSValue name = m_names.property(m_read++);
            sizes.append(m_listable && name.isString() ? sizeIn(m_folder, name.toString()) : -1.0);
        }
        // Names that come while the answer is handled are read by a fresh reading.
        const bool last = m_read >= count;
        // The engine is found through the owner, as this object is made in C++ and handed to no
        // script.
        QJSEngine *engine = qjsEngine(parent());
        if (!engine || !m_done.isCallable()) {
            deleteLater();
            return;
        }
        // The next turn or the deletion is settled before the callback, which may destroy the
        // owner and this reader with it; no member is touched after the call.
        if (last)
            deleteLater();
        else
            m_turn.start();
        QJSValue chunk = engine->newArray(quint32(sizes.size()));
        for (qsizetype i = 0; i < sizes.size(); ++i)
            chunk.setProperty(quint32(i), sizes.at(i) < 0 ? QJSValue(QJSValue::NullValue) : QJSValue(sizes.at(i)));
        // A local copy keeps the function alive should the call delete this object.
        const QJSValue done = m_done;
        const QJSValue result = done.call({ chunk, last });
        if (result.isError())
            qWarning().noquote() << result.toString();
    }

    QString m_folder;
    QJSValue m_names;
    QJSValue m_done;
    quint32 m_read = 0;
    bool m_checked = false;
    bool m_listable = false;
    QTimer m_turn;
};

} // namespace

LocalFiles::LocalFiles(QObject *parent)
    : QObject(parent)
{
    m_turn.setInterval(0);
    m_turn.setSingleShot(true);
    connect(&m_turn, &QTimer::timeout, this, &LocalFiles::runDue);
}

void LocalFiles::nextTurn(const QJSValue &function)
{
    if (!function.isCallable())
        return;
    m_due.append(function);
    if (!m_turn.isActive())
        m_turn.start();
}

void LocalFiles::runDue()
{
    // The list is emptied before the calls, so a function that calls nextTurn again is queued for
    // a later turn and does not lengthen this loop.
    const QList<QJSValue> due = std::exchange(m_due, {});
    for (QJSValue function : due) {
        const QJSValue result = function.call();
        if (result.isError())
            qWarning().noquote() << result.toString();
    }
}

bool LocalFiles::unlistable(const QString &folderUrl) const
{
    const QUrl url(folderUrl);
    if (!url.isLocalFile())
        return false;
    // The decoded path is tested: "a%23b" becomes "a#b" and counts, while "a%20b" becomes "a b"
    // and does not.
    const QString path = url.toLocalFile();
    return path.contains(QLatin1Char('#')) || path.contains(QLatin1Char('?')) || path.contains(QLatin1Char('%'));
}

double LocalFiles::sizeOf(const QString &fileUrl) const
{
    const QFileInfo info(QUrl(fileUrl).toLocalFile());
    return info.isFile() && info.isReadable() ? double(info.size()) : -1.0;
}

QJSValue LocalFiles::sizesIn(QObject *listing, const QJSValue &names) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue(QJSValue::NullValue);
    const auto *model = qobject_cast<const QAbstractItemModel *>(listing);
    QHash<QString, double> sizes;
    // With no item model the table stays empty and each name is answered with null.
    if (model) {
        const QHash<int, QByteArray> roles = model->roleNames();
        const int nameRole = roles.key(QByteArrayLiteral("fileName"), -1);
        const int sizeRole = roles.key(QByteArrayLiteral("fileSize"), -1);
        const int rows = model->rowCount();
        sizes.reserve(rows);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex at = model->index(row, 0);
            const QString name = model->data(at, nameRole).toString();
            if (!sizes.contains(name))
                sizes.insert(name, model->data(at, sizeRole).toDouble());
        }
    }
    const QJSValue list = OutsideData::list(names, OutsideData::maxEntries, engine);
    const quint32 count = list.isArray() ? list.property(QStringLiteral("length")).toUInt() : 0;
    QJSValue result = engine->newArray(count);
    for (quint32 i = 0; i < count; ++i) {
        const QJSValue name = list.property(i);
        const auto found = name.isString() ? sizes.constFind(name.toString()) : sizes.constEnd();
        result.setProperty(i, found != sizes.constEnd() ? QJSValue(*found) : QJSValue(QJSValue::NullValue));
    }
    return result;
}

bool LocalFiles::readSizes(QObject *owner, const QString &folderUrl, const QJSValue &names, const QJSValue &done)
{
    const QUrl url(folderUrl);
    if (!owner || !url.isValid() || !url.isLocalFile() || url.hasQuery() || url.hasFragment())
        return false;
    QString folder = url.toLocalFile();
    if (!QDir::isAbsolutePath(folder))
        return false;
    // sizeIn joins folder and name as they are: without the slash, "/a" and "b.txt" would give
    // "/ab.txt".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // No pointer is kept: the reader belongs to `owner` and deletes itself after its last slice.
    new SizeReader(owner, folder, names, done);
    return true;
}
