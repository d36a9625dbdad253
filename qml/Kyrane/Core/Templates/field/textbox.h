#pragma once

#include "fieldframe.h"
#include "fieldtones.h"
#include "partdocuments.h"

#include <QAccessible>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmllist.h>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>
#include <QtQuick/private/qquicktextinput_p.h>
#include <QtQuick/private/qquicktextedit_p.h>

// A text box's setter: stores and notifies, then once the box is complete runs `after`.
#define KY_TEXT_BOX_SETTER(Class, name, member, type, signal, after) \
    void Class::name(type value)                                     \
    {                                                                \
        if (member == value)                                         \
            return;                                                  \
        member = value;                                              \
        emit signal();                                               \
        if (isComplete()) {                                          \
            after;                                                   \
        }                                                            \
    }

// How a field names its tokens.
struct TextFamily
{
    const char *tokens;
    const char *prefix;
    const char *focusWord;
    // The ring's token in the family; none takes the semantic focus outline.
    const char *ringToken;
    QAccessible::Role role;
    // The family whose tones stand in for the states this one has none for.
    const char *fallbackTokens = nullptr;
    // Tones named outside the family's pattern, ended by a null token.
    const NamedTone *namedTones = nullptr;
    // The token of the hint's colour, for a box that draws its own hint.
    const char *hintToken = nullptr;
};

// The body of a text field, natively: the box and its focus ring drawn as
// scene-graph nodes, the editor (a TextInput, or the TextEdit a subclass
// gives, begun here and completed with the box), hover,
// focus, the visual state and its colours, the editor's font, colours, flags
// and accessible name, and the row of prefix items, editor, the field's own
// parts, suffix items and an `end` item, laid out inside the side padding
// `contentGap` apart. The placeholder is made on first need. A field document
// publishes these members by alias, which costs no binding.
class TextBox : public QQuickItem, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged FINAL)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool readonly READ readonly WRITE setReadonly NOTIFY readonlyChanged FINAL)
    Q_PROPERTY(bool borderless READ borderless WRITE setBorderless NOTIFY borderlessChanged FINAL)
    Q_PROPERTY(QQmlListProperty<QQuickItem> leading READ leading CONSTANT FINAL)
    Q_PROPERTY(QQmlListProperty<QQuickItem> trailing READ trailing CONSTANT FINAL)
    // The item that stays last in the row, after the suffix items.
    Q_PROPERTY(QQuickItem *end READ end WRITE setEnd NOTIFY endChanged FINAL)

    Q_PROPERTY(bool hasFocus READ hasFocus NOTIFY hasFocusChanged FINAL)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged FINAL)
    Q_PROPERTY(QString visualState READ visualState NOTIFY visualStateChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(bool showBorder READ showBorder NOTIFY showBorderChanged FINAL)
    // The border as drawn: `borderColor` while `showBorder`, else transparent.
    Q_PROPERTY(QColor strokeColor READ strokeColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(bool ringShown READ ringShown NOTIFY ringChanged FINAL)
    Q_PROPERTY(QColor ringColor READ ringColor NOTIFY ringChanged FINAL)

public:
    // The part every text field's module gives a document for (PartDocuments).
    enum Part { PlaceholderPart };

    ~TextBox() override;

    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &value);
    QString status() const { return m_status; }
    void setStatus(const QString &value);
    bool readonly() const { return m_readonly; }
    void setReadonly(bool value);
    bool borderless() const { return m_borderless; }
    void setBorderless(bool value);
    QQmlListProperty<QQuickItem> leading();
    QQmlListProperty<QQuickItem> trailing();
    QQuickItem *end() const { return m_end; }
    void setEnd(QQuickItem *value);

    // The line editor; null in a box over a multi-line one.
    QQuickTextInput *editor() const { return m_editor; }
    bool hasFocus() const { return m_hasFocus; }
    bool hovered() const { return m_hovered; }
    QString visualState() const { return m_visualState; }
    QColor backgroundColor() const { return color(0); }
    QColor borderColor() const { return color(1); }
    QColor textColor() const { return color(2); }
    QColor iconColor() const { return color(3); }
    bool showBorder() const;
    QColor strokeColor() const;
    bool ringShown() const;
    QColor ringColor() const;

    Q_INVOKABLE void focusEditor();
    Q_INVOKABLE void blurEditor();
    // The clear part's action: empty the value, tell the field, focus the editor.
    Q_INVOKABLE void clearByUser();
    // The validity key of the field's value as it stands now; none unless the field's box knows one.
    Q_INVOKABLE virtual QString computeStatus() const { return QString(); }

signals:
    void placeholderChanged();
    void statusChanged();
    void readonlyChanged();
    void borderlessChanged();
    void endChanged();
    void hasFocusChanged();
    void hoveredChanged();
    void visualStateChanged();
    void colorsChanged();
    void showBorderChanged();
    void ringChanged();

protected:
    // Over a line editor it makes, or over `multiLine`, a TextEdit the subclass
    // made and has not begun.
    TextBox(const TextFamily &family, QQuickItem *parent, QQuickTextEdit *multiLine = nullptr);

    // Hooks of a field: the editor's text moved; the editor took or lost the
    // focus (after the state); an input of validity moved (readonly, disabled,
    // required, customError); the start-up writes before and after the editor
    // completes; the field's own parts on first need.
    virtual void editorTextMoved() = 0;
    virtual void focusMoved(bool focused) = 0;
    virtual void rulesMoved() {}
    virtual void beforeEditorComplete() {}
    virtual void afterEditorComplete() {}
    virtual void makeParts();
    virtual bool wantsPlaceholder() const { return !m_placeholder.isEmpty(); }
    virtual bool passwordEdit() const { return false; }
    // The field's `value` moved (once followValue() was called).
    virtual void valueMoved() {}
    // The field's size moved: the editor's pixel size and the box's height
    // read after it; the parts laid out in the box.
    virtual void sizeMoved() {}
    virtual qreal editorPixelSize() const;
    virtual qreal naturalHeight() const;
    // Places the parts; layout() calls it, once at a time.
    virtual void layoutParts();
    // Whether the field shows as focused: its editor has the active focus.
    virtual bool focusShown() const;
    // Return or Enter in the editor: submits the form the field is in.
    Q_SLOT virtual void editorAccepted();
    // The visual state, colours, border and ring, from every input again.
    Q_SLOT void updateState();

    bool isComplete() const { return m_complete; }
    // A colour of the family in another state than the box's: FieldTones' state and role.
    QColor tone(int state, int role) const;
    FieldFrame *owner() const { return m_owner; }
    FieldTones *tones() const { return m_tones; }
    QQuickItem *editorItem() const { return m_editItem; }
    bool ownerDisabled() const;
    // A signal the field's document declares itself (`clear`): reached by name, as
    // moving it into the base would change the public type; the clear tests fail on a rename.
    void emitDocumentSignal(const char *signal);
    // `focused`, or `touched` and `blured`, with the field's detail.
    void announceFocus(bool focused);
    // Follows the field document's own `value` from now on.
    void followValue();
    // As an assignment in the document would: a binding the host put on `value` is replaced.
    void writeValue(const QString &value);
    // The field's value as text; null and undefined read as empty.
    QString valueText() const;
    // The field's value when it is a string. Any other value is replaced by
    // its text, which comes back through valueMoved(): false then.
    bool stringValue(QString &text);
    // The end of a value step: the field tells of a moved value once it is ready.
    void announceValue(bool moved);
    // computeStatus(), into the field.
    void updateValidity();
    // { min, max, type }, from which the field fills its error copy.
    void writeContext(int min, int max, const QString &type);
    // A height the box keeps as its own until something else writes one.
    void writeHeight(qreal height);
    // Makes a part from the document the field's module gave for it, in
    // `parentItem`, with the field or `partOwner` as its owner; parts in the box
    // go before the suffix items.
    template <typename Part>
    QQuickItem *makePart(Part part, QQuickItem *parentItem, QObject *partOwner = nullptr)
    {
        return makePartFrom(PartDocuments::source(this, part), parentItem, partOwner);
    }
    QQuickItem *makePartFrom(const QString &source, QQuickItem *parentItem, QObject *partOwner);
    void layout();
    Q_SLOT void syncAccessible();
    // A suffix item the field makes itself, as one its document would give.
    void addTrailing(QQuickItem *item) { addSlotItem(m_trailing, item); }

    void classBegin() override;
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry) override;
    void itemVisibilityChanged(QQuickItem *item) override;
    void itemDestroyed(QQuickItem *item) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;

    QQuickTextInput *m_editor = nullptr;
    // Set while the editor moves to another parent: Qt takes its focus away
    // and gives it back, which is no focus event of the field.
    bool m_focusQuiet = false;

private:

    void addSlotItem(QList<QQuickItem *> &slot, QQuickItem *item);
    void clearSlot(QList<QQuickItem *> &slot);

    void findOwner();
    QColor color(int role) const;
    void watchParent(QQuickItem *parent);
    Q_SLOT void ownerRulesChanged();
    Q_SLOT void ownerDisabledChanged();
    Q_SLOT void syncSize();
    Q_SLOT void syncFont();
    Q_SLOT void syncColors();
    Q_SLOT void editorTextChanged();
    Q_SLOT void editorFocusChanged();
    Q_SLOT void ownerValueChanged();

    const TextFamily &m_family;
    QQuickItem *m_editItem;
    QPointer<FieldFrame> m_owner;
    FieldTones *m_tones = nullptr;
    QQuickItem *m_watchedParent = nullptr;
    QPointer<QQuickItem> m_placeholderPart;
    QPointer<QQuickItem> m_end;
    QList<QQuickItem *> m_leading;
    QList<QQuickItem *> m_trailing;

    QString m_placeholder;
    QString m_status = QStringLiteral("default");
    QString m_visualState = QStringLiteral("enabled");
    int m_state = 0;
    qreal m_writtenHeight = -1;
    bool m_complete = true;
    bool m_readonly = false;
    bool m_borderless = false;
    bool m_hasFocus = false;
    bool m_pointerIn = false;
    bool m_hovered = false;
    bool m_laying = false;
    bool m_valueFollowed = false;
};
