#pragma once

#include "textbox.h"

// The body of the number field (KyInputNumber): on the text box, the editor's
// edits, arrow keys and focus go to the field document's number functions
// (`textToValue`, `stepUp`, `stepDown`, `formatOnBlur`), and the step handles
// are the row's `end` item.
class NumberBox : public TextBox
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NumberBox(QQuickItem *parent = nullptr);

protected:
    void editorTextMoved() override;
    void focusMoved(bool focused) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
