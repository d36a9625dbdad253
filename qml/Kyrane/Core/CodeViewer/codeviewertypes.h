#pragma once

#include "codetokenizer.h"

#include <QtQml/qqml.h>

// Tokenizer is public, the module's script library; its class is the templates
// library's tokenizer.
struct TokenizerType
{
    Q_GADGET
    QML_FOREIGN(CodeTokenizer)
    QML_NAMED_ELEMENT(Tokenizer)
    QML_SINGLETON

public:
    static CodeTokenizer *create(QQmlEngine *qmlEngine, QJSEngine *engine)
    {
        return CodeTokenizer::create(qmlEngine, engine);
    }
};
