#include "triggeredpopupbase.h"
#include "outsidedata.h"
#include "popupgeometry.h"
#include "popuptrigger.h"

namespace {

bool isNone(const QJSValue &item)
{
    return item.isNull() || item.isUndefined();
}

} // namespace

TriggeredPopupBase::TriggeredPopupBase(QObject *parent)
    : AnchoredPopupBase(parent)
{
}

void TriggeredPopupBase::requestOpen()
{
    if (PopupTrigger *trigger = this->trigger())
        trigger->requestOpen();
    else
        open();
}

void TriggeredPopupBase::requestClose()
{
    if (PopupTrigger *trigger = this->trigger())
        trigger->requestClose();
    else
        close();
}

void TriggeredPopupBase::setOpen()
{
    if (PopupTrigger *trigger = this->trigger())
        trigger->setOpen();
    else
        open();
}

void TriggeredPopupBase::setClose()
{
    if (PopupTrigger *trigger = this->trigger())
        trigger->setClose();
    else
        close();
}

bool TriggeredPopupBase::interactiveItem(const QJSValue &item) const
{
    if (isNone(item))
        return false;
    const QJSValue yes(true);
    return item.property(QStringLiteral("enabled")).strictlyEquals(yes)
           && !item.property(QStringLiteral("disabled")).strictlyEquals(yes)
           && !item.property(QStringLiteral("readonly")).strictlyEquals(yes);
}

bool TriggeredPopupBase::hasClickSignal(const QJSValue &item) const
{
    if (isNone(item))
        return false;
    if (item.isQObject())
        return PopupTrigger::hasClick(item.toQObject());
    return item.property(QStringLiteral("clicked")).isCallable();
}

bool TriggeredPopupBase::reportsHover(const QJSValue &item) const
{
    if (isNone(item))
        return false;
    if (item.isQObject())
        return PopupTrigger::reportsHover(item.toQObject());
    return item.property(QStringLiteral("hovered")).isBool();
}

QString TriggeredPopupBase::toPlacement(const QJSValue &name) const
{
    QString text;
    if (name.isString())
        text = name.toString();
    else if (!OutsideData::text(name, &text, qjsEngine(this)))
        text.clear();
    return PopupGeometry::toPlacement(text);
}
