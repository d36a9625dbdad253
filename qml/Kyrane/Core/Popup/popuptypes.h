#pragma once

#include "anchoredpopupbase.h"

#include <QtQml/qqmlregistration.h>

// KyAnchoredPopup is the templates library's anchored popup itself: its
// members and calls are native, and the triggered popups derive from it.
struct KyAnchoredPopupType
{
    Q_GADGET
    QML_FOREIGN(AnchoredPopupBase)
    QML_NAMED_ELEMENT(KyAnchoredPopup)
};
