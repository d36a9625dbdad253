#pragma once

class QObject;

// Engine internal: whether `object` is being torn down (its destructor or its
// children's deletion runs) or a script has destroyed it, which Qt's public API
// does not tell. A tree being deleted moves its items about, and a base that
// follows its parent or its column would rebuild its watch on every step of
// that. Why: the ribbon and the date box follow their surroundings natively
// (tst_ribbon, tst_datepicker close their hosts while shown). Written against
// Qt 6.4.2, which the build checks.
namespace ObjectGone {

bool gone(const QObject *object);

} // namespace ObjectGone
