/*
 * Makes text items in C++ through the begin and complete steps of a declared QML item: whatever is
 * set between the two calls is in place when the text completes.
 */
#include "nativetext.h"

#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktext_p.h>

namespace NativeText {

QQuickText *begin(QQuickItem *parent, const QString &objectName)
{
    auto *text = new QQuickText;
    // Called through the interface because the item classes declare this method protected.
    static_cast<QQmlParserStatus *>(text)->classBegin();
    if (!objectName.isEmpty())
        text->setObjectName(objectName);
    text->setParent(parent);
    text->setParentItem(parent);
    text->setTextFormat(QQuickText::PlainText);
    return text;
}

void complete(QQuickText *text)
{
    static_cast<QQmlParserStatus *>(text)->componentComplete();
}

void setFont(QQuickText *text, const QString &family, int pixelSize, int weight)
{
    QFont font = text->font();
    // A negative weight is left out of the comparison and never written, so the font keeps the
    // weight it has.
    if (font.family() == family && font.pixelSize() == pixelSize && (weight < 0 || font.weight() == weight))
        return;
    font.setFamily(family);
    font.setPixelSize(pixelSize);
    if (weight >= 0)
        font.setWeight(QFont::Weight(weight));
    text->setFont(font);
}

void centreVertically(QQuickItem *item)
{
    // The anchor line is taken from the parent as it is now, so the item needs its parent first,
    // as begin() gives it.
    QQuickItemPrivate::get(item)->anchors()->setVerticalCenter(
            QQuickAnchorLine(item->parentItem(), QQuickAnchors::VCenterAnchor));
}

} // namespace NativeText
