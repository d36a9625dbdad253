#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquicktranslate_p.h>

// The scale a select's list grows in by: put on the popup's own item, so the
// surface and its content grow together, from the edge that meets the box
// (the bottom when the list opens above it). Set up natively: no binding per
// list for the target, the origin or the transform list.
class SelectGrow : public QQuickScale, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject *popup READ popup WRITE setPopup NOTIFY popupChanged FINAL)

public:
    explicit SelectGrow(QObject *parent = nullptr);

    QObject *popup() const { return m_popup; }
    void setPopup(QObject *popup);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void popupChanged();

private:
    Q_SLOT void attach();
    Q_SLOT void placeOrigin();

    QPointer<QObject> m_popup;
    QPointer<QQuickItem> m_item;
    bool m_complete = false;
};
