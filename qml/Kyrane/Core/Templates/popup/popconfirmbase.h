#pragma once

#include "triggeredpopupbase.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

// The pop-confirm itself (public as KyPopconfirm): a confirmation bubble on
// the item whose action needs one more click, with the question declared
// inside and Cancel and OK under it. The choice comes as `selected` while the
// bubble is still open; then it closes. Native down to its defaults, which
// follow the theme until a host sets them: a list of rows each with a
// pop-confirm pays for no document level and no binding per row, and the
// question, surface and buttons wait for the first opening.
class PopconfirmBase : public TriggeredPopupBase
{
    Q_OBJECT
    QML_ANONYMOUS
    // The question: the host's items wait, unplaced, for the first opening,
    // which makes the bubble's body and places them in it.
    Q_CLASSINFO("DefaultProperty", "__kyraneQuestion")
    Q_PROPERTY(QQmlListProperty<QObject> __kyraneQuestion READ question FINAL)
    Q_PROPERTY(QQmlListProperty<QObject> content READ question FINAL)
    Q_PROPERTY(QString confirmText READ confirmText WRITE setConfirmText NOTIFY confirmTextChanged FINAL)
    Q_PROPERTY(QString cancelText READ cancelText WRITE setCancelText NOTIFY cancelTextChanged FINAL)
    Q_PROPERTY(bool closable READ closable WRITE setClosable NOTIFY closableChanged FINAL)

public:
    // The bubble's body, from the pop-confirm module's document.
    enum Part { BodyPart };

    explicit PopconfirmBase(QObject *parent = nullptr);

    QQmlListProperty<QObject> question();
    QString confirmText() const { return m_confirmText; }
    void setConfirmText(const QString &text);
    QString cancelText() const { return m_cancelText; }
    void setCancelText(const QString &text);
    bool closable() const { return m_closable; }
    void setClosable(bool closable);

    // The handler may remove the row the bubble sits in: then nothing is left to close.
    Q_INVOKABLE void okClick() { choose(QStringLiteral("ok")); }
    Q_INVOKABLE void cancelClick() { choose(QStringLiteral("cancel")); }

signals:
    void selected(const QString &choice);
    void confirmTextChanged();
    void cancelTextChanged();
    void closableChanged();

protected:
    SurfaceDefaults surfaceDefaults() const override { return { PopconfirmBackground, BorderSubtle, RadiusSmall }; }
    int followedClosePolicy(const QString &trigger, bool sticky) const override;
    void classBegin() override;

private:
    void choose(const QString &choice);

    // Guarded: a host may give items it destroys before the first opening.
    QList<QPointer<QObject>> m_question;
    QString m_confirmText = QStringLiteral("OK");
    QString m_cancelText = QStringLiteral("Cancel");
    bool m_closable = true;
};
