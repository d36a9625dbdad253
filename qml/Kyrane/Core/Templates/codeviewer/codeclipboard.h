#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Qt Quick 6.4 has no clipboard API. Writing through QClipboard keeps the text
// exactly as given (line endings and non-breaking spaces included), which a
// TextEdit's copy() does not.
class CodeClipboard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CodeClipboard(QObject *parent = nullptr);

    Q_INVOKABLE void setText(const QString &text);
    Q_INVOKABLE QString text() const;
};
