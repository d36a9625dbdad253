#pragma once

#include <QString>

class QQuickItem;
class QQuickText;

// The plain text items the native bases make themselves (a row's label, a
// field's title, a day number): begun under their parent, set up, then
// completed, so that each lays its text out once, in its final font.
namespace NativeText {

// A plain text item under `parent`, begun: set it up, then complete it.
QQuickText *begin(QQuickItem *parent, const QString &objectName = QString());
void complete(QQuickText *text);
void setFont(QQuickText *text, const QString &family, int pixelSize, int weight = -1);
// Centred on its parent's height as `anchors.verticalCenter` places it.
void centreVertically(QQuickItem *item);

} // namespace NativeText
