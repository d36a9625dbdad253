#pragma once

#include <QObject>
#include <initializer_list>

class QQmlEngine;
class QQmlPropertyCapture;

// Engine internal: the list of reads a running binding is making. Qt has no
// public way to add to it or to step out of it, and native methods a binding
// calls (a field's computeStatus) read members in C++, which the binding would
// not see. Why: the field rules run natively (tst_fieldcontract, tst_form);
// bench_fields counts no script method per field. Written against Qt 6.4.2.
namespace BindingCapture {

// Makes the binding running in `engine` follow `properties` of `object`, as
// reading them in script would. Nothing when no binding runs.
void follow(QQmlEngine *engine, QObject *object, std::initializer_list<int> properties);

// Reads made while it lives stay out of any binding that runs: a field started
// inside a host's binding starts as a handler would.
class Outside
{
public:
    explicit Outside(QQmlEngine *engine);
    ~Outside();
    Outside(const Outside &) = delete;
    Outside &operator=(const Outside &) = delete;

private:
    QQmlPropertyCapture **m_capture = nullptr;
    QQmlPropertyCapture *m_outer = nullptr;
};

} // namespace BindingCapture
