#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Runs an anchored popup's own steps of opening in C++: finds the layer sheet
// its anchor sits on and places it, on aboutToShow and again on opened after
// an entrance. A first opening then runs no JavaScript handler of the base.
class PopupDriver : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *popup READ popup WRITE setPopup NOTIFY popupChanged)
    Q_PROPERTY(QQuickItem *sheet READ sheet NOTIFY sheetChanged)

public:
    explicit PopupDriver(QObject *parent = nullptr);

    QObject *popup() const { return m_popup; }
    void setPopup(QObject *popup);
    QQuickItem *sheet() const { return m_sheet; }

signals:
    void popupChanged();
    void sheetChanged();

private slots:
    void aboutToShow();
    void opened();
    void closed();

private:
    QQuickItem *overlay() const;
    void setSheet(QQuickItem *sheet);

    QPointer<QObject> m_popup;
    QPointer<QQuickItem> m_sheet;
};
