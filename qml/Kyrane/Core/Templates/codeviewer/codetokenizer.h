#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QJSEngine;
class QQmlEngine;

// Syntax colouring, not parsing: every character of the input lands in exactly
// one token, nothing throws, and no state survives a call. Lines come back as
// arrays of { type, text } records made directly in the engine, equal tokens of
// a call sharing one frozen record: making script values, not the scan, is
// what a call costs.
class CodeTokenizer : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Tokenizer)
    QML_SINGLETON

public:
    explicit CodeTokenizer(QJSEngine *engine, QObject *parent = nullptr);
    ~CodeTokenizer() override;
    static CodeTokenizer *create(QQmlEngine *qmlEngine, QJSEngine *engine);

    Q_INVOKABLE QJSValue tokenize(const QJSValue &code = QJSValue(), const QJSValue &language = QJSValue());
    // The same lines, scanned only when read: a panel shows a few dozen rows of a
    // long text. A real array; indexing, length, iteration, JSON and the array
    // methods behave as on the array tokenize() returns.
    Q_INVOKABLE QJSValue tokenizeLazily(const QJSValue &code = QJSValue(), const QJSValue &language = QJSValue());
    Q_INVOKABLE QString familyOf(const QJSValue &language = QJSValue()) const;
    Q_INVOKABLE QJSValue parseHighlightLines(const QJSValue &raw = QJSValue(), const QJSValue &limit = QJSValue());

    // Script values shared by the calls of one engine.
    struct Values;

private:
    std::unique_ptr<Values> m_values;
};
