#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

struct TreeLabels;
struct LabelJob;

// The tree's passes over every record, read and written in the engine's own
// values: a script pass over 100,000 records lowers each label into a new string
// and makes each entry or copy through the interpreter, which took hundreds of
// milliseconds and left the heap to a full collection.
//
// Each method gives `undefined` for a model it does not take as it stands (a
// record that is no plain object, a field holding an object, a list with holes,
// children that lead back to their record): the caller then runs its script
// rules, which hold for every model and report what they refuse. No pass calls
// itself per level, so no depth is too deep.
class TreeModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TreeModel(QObject *parent = nullptr);
    ~TreeModel() override;

    // { rows, appendable }: the row entries of the shown records in display order,
    // as the script's buildRows makes them.
    Q_INVOKABLE QJSValue rows(const QJSValue &nodes, const QString &searchTerm, bool expandable,
                              const QString &collapsing);

    // { list, record } as the script's withChecked gives them: `nodes` with the
    // record of the value and its subtree checked or not and every parent of the
    // forest settled from its leaves; null when no record has the value.
    Q_INVOKABLE QJSValue withChecked(const QJSValue &nodes, const QJSValue &value, bool checked);

    // Lowers the labels of `tree`'s model `nodes` over idle turns, once the tree's
    // window has drawn, so that the first key of a search finds them ready; a new
    // model of the same tree starts afresh.
    Q_INVOKABLE void prepareSearch(const QJSValue &nodes, QObject *tree);

    // The labels kept for `nodes` so far (-1 when none are), and the labels the last
    // search read from their records rather than from what was kept.
    Q_INVOKABLE int labelsKept(const QJSValue &nodes) const;
    Q_INVOKABLE int labelsRead() const { return m_labelsRead; }

private:
    TreeLabels *labelsFor(const QJSValue &nodes);
    void keep(std::unique_ptr<TreeLabels> labels);
    void prepareSlice();

    QJSValue m_entryShape;
    // The lowered labels of the models searched last: a search reads each label
    // once per model, and its later keys compare with these.
    std::vector<std::unique_ptr<TreeLabels>> m_labels;
    // Models whose labels are being lowered over idle turns, one per tree.
    std::vector<std::unique_ptr<LabelJob>> m_preparing;
    QTimer m_idle;
    QMetaObject::Connection m_frame;
    int m_labelsRead = 0;
};
