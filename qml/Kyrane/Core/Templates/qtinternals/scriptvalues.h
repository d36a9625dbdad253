#pragma once

// Engine internal: the script engine's own values (QV4), included only by the
// files of qtinternals/. The native readers of a host's data (the table's rows,
// the tree's model, the select's values, the code viewer's tokens, OutsideData)
// work on them where Qt's public QJSValue would make a value per element read,
// flatten every text the script joined (which the engine counts towards its
// next collection, a walk of every value the host holds) and cannot hold a
// walk's path without running the script. Each reader says which benchmark
// justifies it: tokenarrays.h, selectpicks.h, rowfields.h with tablerows.h,
// treefields.h. Written against Qt 6.4.2, which the build checks.
#include <private/qjsvalue_p.h>
#include <private/qv4arraydata_p.h>
#include <private/qv4arrayobject_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4functionobject_p.h>
#include <private/qv4internalclass_p.h>
#include <private/qv4object_p.h>
#include <private/qv4objectiterator_p.h>
#include <private/qv4persistent_p.h>
#include <private/qv4runtime_p.h>
#include <private/qv4scopedvalue_p.h>
#include <private/qv4string_p.h>
