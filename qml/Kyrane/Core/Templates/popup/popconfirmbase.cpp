#include "popconfirmbase.h"
#include "partdocuments.h"
#include "popuptrigger.h"

#include <QPointer>
#include <QtQuickTemplates2/private/qquickcontrol_p_p.h>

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
// Written into the template's item directly: nothing reads it or watches it
// yet, and its setter would lay out an empty popup and tell nine members of
// the change, on every row.
void PopconfirmBase::classBegin()
{
    TriggeredPopupBase::classBegin();
    QQuickControlPrivate::get(static_cast<QQuickControl *>(popupItem()))->padding = dimension(SpacingSmall);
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
