#pragma once

#include "fieldframe.h"

#include <QtQml/qqmlregistration.h>

// KyFieldFrame is public (hosts hold any field in a KyFieldFrame member); its
// class is the templates library's field frame.
struct KyFieldFrameType
{
    Q_GADGET
    QML_FOREIGN(FieldFrame)
    QML_NAMED_ELEMENT(KyFieldFrame)
};
