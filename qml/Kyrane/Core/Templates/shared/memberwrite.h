#pragma once

#include <QtGlobal>
#include <cmath>

// A setter's write: false, leaving the member, when the value is the one held,
// so the caller emits its change signal only for a real change.
template<typename T>
bool writeMember(T &member, const T &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

// A NaN written over a NaN is no change either: a binding that gives one would
// otherwise report a change at every evaluation.
inline bool writeMember(qreal &member, qreal value)
{
    if (member == value || (std::isnan(member) && std::isnan(value)))
        return false;
    member = value;
    return true;
}
