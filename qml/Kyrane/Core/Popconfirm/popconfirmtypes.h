#pragma once

#include "popconfirmbase.h"

#include <QtQml/qqmlregistration.h>

// KyPopconfirm is the templates library's pop-confirm itself; this module
// gives the document of its body.
struct KyPopconfirmType
{
    Q_GADGET
    QML_FOREIGN(PopconfirmBase)
    QML_NAMED_ELEMENT(KyPopconfirm)
};
