/*
 * Number entry on top of TextBox: text edits, focus moves and arrow keys become calls by name on
 * the owner, which holds the number logic.
 */
#include "numberbox.h"

#include "fieldframe.h"

#include <QKeyEvent>

namespace {

const TextFamily numberFamily = { "inputNumber", "inputnumberFormField", "Focus", "inputnumberFormFocusoutline",
                                  "qrc:/qt/qml/Kyrane/Core/InputNumber/private/", QAccessible::SpinBox };

} // namespace

NumberBox::NumberBox(QQuickItem *parent)
    : TextBox(numberFamily, parent)
{
    // A hint for input methods such as on-screen keyboards; it doesn't reject letters from a
    // hardware keyboard.
    m_editor->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_editor->installEventFilter(this);
}

void NumberBox::editorTextMoved()
{
    ownerCall("textToValue");
}

void NumberBox::focusMoved(bool focused)
{
    // `detail` is fetched from the owner first, then sent along with `focused`.
    if (focused)
        emitOwner("focused", ownerCall("detail"));
    else
        ownerCall("formatOnBlur");
}

// Up and Down step the value, before the editor sees them.
bool NumberBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // Without an owner nothing steps, yet the key is still consumed below.
            if (owner())
                QMetaObject::invokeMethod(owner(), key == Qt::Key_Up ? "stepUp" : "stepDown",
                                          Q_ARG(QVariant, 1));
            event->accept();
            return true;
        }
    }
    return TextBox::eventFilter(watched, event);
}
