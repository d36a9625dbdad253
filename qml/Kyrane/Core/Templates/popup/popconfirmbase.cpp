#include "popconfirmbase.h"
#include "partdocuments.h"
#include "popuptrigger.h"

PopconfirmBase::PopconfirmBase(QObject *parent)
    : TriggeredPopupBase(parent)
{
    // Given by the module as its plug-in loads, before any instance.
    static const QUrl body(PartDocuments::source(this, BodyPart));
    setBody(body);
    setTriggerName(QStringLiteral("click"));
    setPosition(QStringLiteral("top"));
    setFocus(true);
}

// The padding from the theme, before a host's declaration gives its own.
// Through the template's setter: a direct write into its item saved a little
// work but left each made row holding 3 KB more.
void PopconfirmBase::classBegin()
{
    TriggeredPopupBase::classBegin();
    setPadding(dimension(SpacingSmall));
}

namespace {
using Question = QQmlListProperty<QObject>;

QList<QPointer<QObject>> *itemsOf(Question *list) { return static_cast<QList<QPointer<QObject>> *>(list->data); }
}

Question PopconfirmBase::question()
{
    return Question(this, &m_question,
                    [](Question *list, QObject *item) { itemsOf(list)->append(item); },
                    [](Question *list) { return itemsOf(list)->size(); },
                    [](Question *list, qsizetype index) { return itemsOf(list)->at(index).data(); },
                    [](Question *list) { itemsOf(list)->clear(); });
}

// Closable: Escape or a press outside both the bubble and its anchor; else
// nothing closes it by itself, whatever the trigger.
int PopconfirmBase::followedClosePolicy(const QString &, bool) const
{
    return m_closable ? int(CloseOnEscape | CloseOnPressOutsideParent) : int(NoAutoClose);
}

void PopconfirmBase::setConfirmText(const QString &text)
{
    if (m_confirmText == text)
        return;
    m_confirmText = text;
    emit confirmTextChanged();
}

void PopconfirmBase::setCancelText(const QString &text)
{
    if (m_cancelText == text)
        return;
    m_cancelText = text;
    emit cancelTextChanged();
}

void PopconfirmBase::setClosable(bool closable)
{
    if (m_closable == closable)
        return;
    m_closable = closable;
    trigger()->followClosePolicy();
    emit closableChanged();
}

void PopconfirmBase::choose(const QString &choice)
{
    const QPointer<PopconfirmBase> self(this);
    emit selected(choice);
    if (self)
        self->setClose();
}
