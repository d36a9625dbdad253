#pragma once

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "tableengine.h"

// The row keys of one table and the lookups by key and by row object, first match
// first. V4's Map and Set search linearly in Qt 6.4, which makes 100,000 rows a
// matter of minutes; here they are hashes. `revision` moves with every change.
// A key that is the text of a whole number (the usual id) is kept as the number,
// so keying 100,000 rows makes no text. The identity list {row, key} is made the
// first time it is read after a change: 100,000 script objects made before the
// first frame cost more than the frame, and they enlarge every collection after it.
class TableKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged FINAL)
    Q_PROPERTY(QJSValue identities READ identities WRITE setIdentities NOTIFY identitiesChanged FINAL)
    // The key of a focused row that no box shows at the moment; empty while none.
    Q_PROPERTY(QString heldKey READ heldKey WRITE setHeldKey NOTIFY heldKeyChanged FINAL)

public:
    using QObject::QObject;

    int revision() const { return m_revision; }
    QString heldKey() const { return m_heldKey; }
    void setHeldKey(const QString &key);
    QJSValue identities();
    void setIdentities(const QJSValue &identities);

    // Keys `rows` from the previous keys and returns the next generated number.
    // Hands `shown` the rows' span hints when it shows them and has not read them.
    Q_INVOKABLE int reconcile(const QJSValue &rows, const QString &rowKey, int next, TableRows *shown = nullptr);
    Q_INVOKABLE QString keyOf(const QJSValue &row) const;
    // The key of the row `shown` shows at `index`.
    Q_INVOKABLE QString keyAt(TableRows *shown, int index) const;
    // Where `shown` shows the row of `key`: `hint` when it is there, else the
    // first place found; -1 when no shown row has the key.
    Q_INVOKABLE int placeOf(TableRows *shown, const QString &key, int hint = -1) const;
    Q_INVOKABLE QJSValue rowForKey(const QString &key) const;
    Q_INVOKABLE bool hasKey(const QJSValue &key) const;
    // The first occurrence of every text of `keys` that names a row.
    Q_INVOKABLE QJSValue known(const QJSValue &keys) const;
    Q_INVOKABLE void select(const QJSValue &keys);
    Q_INVOKABLE bool selectedKey(const QString &key) const { return m_selected.contains(key); }
    Q_INVOKABLE bool selectedRow(const QJSValue &row) const;
    // How many of the rows `shown` shows are selected.
    Q_INVOKABLE int countSelected(TableRows *shown) const;
    // The keys of the rows `shown` shows, in its order.
    Q_INVOKABLE QJSValue keysOf(TableRows *shown) const;
    Q_INVOKABLE QJSValue selectedRows() const;

    // From the first call on, `retranslated` follows the engine's retranslation,
    // which re-reads every qsTr binding after a live language switch.
    void followTranslations();

signals:
    void revisionChanged();
    void identitiesChanged();
    void retranslated();
    // A row box whose selection cell holds the focus now shows another row, or
    // none: `key` is the row it showed at `place`, which the focus follows.
    void heldRowLeft(const QString &key, int place);
    // A box now shows the row of `heldKey`; `cell` is its selection cell.
    void heldRowShown(QObject *cell);
    void heldKeyChanged();

private:
    // A whole number below 2^53 stands for its decimal text; from textBase up, a
    // key is the text m_texts[key - textBase].
    using Key = qint64;
    static constexpr Key textBase = Key(1) << 62;

    // Whole-number keys to a row: an array over a dense range (ids 0 to n), else a
    // hash. A slot holds the first row, -1 when empty, -2 for a text many rows hold.
    class NumberSlots
    {
    public:
        void reset(qint64 low, qint64 high, size_t count);
        int value(qint64 number) const;
        int &slot(qint64 number);

    private:
        qint64 m_base = 0;
        std::vector<int> m_dense;
        QHash<qint64, int> m_sparse;
    };

    template<typename Visit>
    void forEachShown(TableRows *shown, Visit visit) const;
    QString keyText(size_t index) const;
    int rowOfKey(const QString &key) const;
    int indexOfRow(const QJSValue &row) const;
    int indexOfRow(quintptr id) const;
    // The keyed row that is the object `id` at `place` among the keyed rows, or
    // found by the object, or -1.
    int keyedRow(quintptr id, int place) const;
    bool selected(Key key) const;
    void bump();

    // The keyed rows, which keep them alive; a list changed in place is checked
    // against it.
    QJSValue m_rows;
    QJSValue m_identities;
    bool m_identitiesMade = false;
    QJSValue m_shape;
    std::vector<Key> m_keys;
    std::vector<QString> m_texts;
    NumberSlots m_numbers;
    QHash<QString, int> m_textRows;
    // Every row has a key of its own, so no object occurs twice and a row's place
    // in the list names it.
    bool m_distinct = false;
    // By row object, made when a row is first looked up away from its own place.
    mutable QHash<quintptr, int> m_byRow;
    mutable bool m_byRowMade = false;
    QSet<QString> m_selected;
    QSet<qint64> m_selectedNumbers;
    int m_revision = 0;
    bool m_followsTranslations = false;
    QString m_heldKey;
};

// The key and selection of the row a row box shows, and the names of the box
// and its parts, written natively when its row changes: the box's bindings
// made several script texts for every row that a scroll brought into it.
class TableRowState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TableKeys *keys READ keys WRITE setKeys NOTIFY inputsChanged FINAL)
    Q_PROPERTY(TableRows *shown READ shown WRITE setShown NOTIFY inputsChanged FINAL)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY inputsChanged FINAL)
    // Named "table-row-", "table-row-selection-" and "table-row-indicator-"
    // followed by the row; the selection cell also takes the accessible name.
    Q_PROPERTY(QObject *box READ box WRITE setBox NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QObject *selectionCell READ selectionCell WRITE setSelectionCell NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QObject *indicator READ indicator WRITE setIndicator NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString key READ key NOTIFY keyChanged FINAL)
    Q_PROPERTY(bool selected READ selected NOTIFY selectedChanged FINAL)

public:
    using QObject::QObject;

    TableKeys *keys() const { return m_keys; }
    void setKeys(TableKeys *keys);
    TableRows *shown() const { return m_shown; }
    void setShown(TableRows *shown);
    int row() const { return m_row; }
    void setRow(int row);
    QObject *box() const { return m_box; }
    void setBox(QObject *box) { setPart(m_box, box); }
    QObject *selectionCell() const { return m_selectionCell; }
    void setSelectionCell(QObject *cell) { setPart(m_selectionCell, cell); }
    QObject *indicator() const { return m_indicator; }
    void setIndicator(QObject *indicator) { setPart(m_indicator, indicator); }
    QString key() const { return m_key; }
    bool selected() const { return m_selected; }

signals:
    void inputsChanged();
    void keyChanged();
    void selectedChanged();

private:
    void setPart(QPointer<QObject> &part, QObject *object);
    void update();
    void name();

    QPointer<TableKeys> m_keys;
    QPointer<TableRows> m_shown;
    QPointer<QObject> m_box;
    QPointer<QObject> m_selectionCell;
    QPointer<QObject> m_indicator;
    int m_row = -1;
    QString m_key;
    int m_keyRow = -1;
    bool m_selected = false;
};
