#pragma once

#include <QtQuick/private/qquicktext_p.h>

namespace NativeText {

// A plain text item begun in `parent`: the caller sets it up, then completes
// it, so that it lays its text out once.
inline QQuickText *begin(QQuickItem *parent)
{
    auto *text = new QQuickText;
    static_cast<QQmlParserStatus *>(text)->classBegin();
    text->setParent(parent);
    text->setParentItem(parent);
    text->setTextFormat(QQuickText::PlainText);
    return text;
}

} // namespace NativeText
