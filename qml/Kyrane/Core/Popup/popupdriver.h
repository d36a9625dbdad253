#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Runs a popup's own steps of opening in C++, so a first opening runs no
// JavaScript handler: with `places`, finds the layer sheet its anchor sits on
// and places it on aboutToShow, and again on opened after an entrance; with
// `settlesMotion`, sets a triggered popup's motion progress where no
// transition runs, and binds its pose again before an animated opening.
class PopupDriver : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *popup READ popup WRITE setPopup NOTIFY popupChanged)
    Q_PROPERTY(QQuickItem *sheet READ sheet NOTIFY sheetChanged)
    Q_PROPERTY(bool places MEMBER m_places)
    Q_PROPERTY(bool settlesMotion MEMBER m_settlesMotion)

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
    void aboutToHide();

private:
    QQuickItem *overlay() const;
    void setSheet(QQuickItem *sheet);

    QPointer<QObject> m_popup;
    QPointer<QQuickItem> m_sheet;
    bool m_places = true;
    bool m_settlesMotion = false;
};
