#include "localfiles.h"

#include "outsidedata.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QJSEngine>
#include <QUrl>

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
