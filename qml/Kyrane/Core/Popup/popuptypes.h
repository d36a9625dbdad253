#pragma once

#include "anchoredpopupbase.h"
#include "triggeredpopupbase.h"

#include <QtQml/qqmlregistration.h>

// KyAnchoredPopup and KyTriggeredPopup are the templates library's popups
// themselves: their members and calls are native, and the module's documents
// give their default surfaces and motion parts.
struct KyAnchoredPopupType
{
    Q_GADGET
    QML_FOREIGN(AnchoredPopupBase)
    QML_NAMED_ELEMENT(KyAnchoredPopup)
};

struct KyTriggeredPopupType
{
    Q_GADGET
    QML_FOREIGN(TriggeredPopupBase)
    QML_NAMED_ELEMENT(KyTriggeredPopup)
};
