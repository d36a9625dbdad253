#pragma once

#include <QtQuick/private/qquicktextedit_p.h>
#include <QtQuick/private/qquicktextinput_p.h>

// The line and the multi-line editor share these setters but no base that has them.
template<typename Write>
void withEditor(QQuickItem *editor, Write write)
{
    if (auto *input = qobject_cast<QQuickTextInput *>(editor))
        write(input);
    else if (auto *edit = qobject_cast<QQuickTextEdit *>(editor))
        write(edit);
}
