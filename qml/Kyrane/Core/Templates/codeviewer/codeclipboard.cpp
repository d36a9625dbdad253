/*
 * Carries text to and from the clipboard. Both directions first check that the running application
 * is a GUI one; without it a write does nothing and a read gives an empty string.
 */
#include "codeclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

CodeClipboard::CodeClipboard(QObject *parent)
    : QObject(parent)
{
}

void CodeClipboard::setText(const QString &text)
{
    // A QCoreApplication-only host (no GUI) has no clipboard to write to.
    if (QClipboard *clipboard = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
            ? QGuiApplication::clipboard() : nullptr)
        clipboard->setText(text, QClipboard::Clipboard);
}

QString CodeClipboard::text() const
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    return QString();
}
