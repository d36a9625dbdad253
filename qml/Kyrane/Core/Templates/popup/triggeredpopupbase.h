#pragma once

#include "anchoredpopupbase.h"

#include <QJSValue>
#include <QtQml/qqmlregistration.h>

// The root of the triggered popups: the calls a triggered popup adds to the
// anchored popup, native, so that no instance makes a script function for
// them, and an anchored popup that is not triggered offers none of them. Its
// document declares the PopupTrigger that works them.
class TriggeredPopupBase : public AnchoredPopupBase
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TriggeredPopupBase)

public:
    explicit TriggeredPopupBase(QObject *parent = nullptr);

    Q_INVOKABLE void requestOpen();
    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void setOpen();
    Q_INVOKABLE void setClose();

    // Checks on what a host hands over: no item (null, undefined) is none of these.
    // Enabled, neither `disabled` nor `readonly` (read by name: no members of Item).
    Q_INVOKABLE bool interactiveItem(const QJSValue &item) const;
    Q_INVOKABLE bool hasClickSignal(const QJSValue &item) const;
    Q_INVOKABLE bool reportsHover(const QJSValue &item) const;
    // A host's position read as text once, through the one reader.
    Q_INVOKABLE QString toPlacement(const QJSValue &name) const;
};
