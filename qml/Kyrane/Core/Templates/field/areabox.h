#pragma once

#include "gaptext.h"
#include "textbox.h"

#include <QPointer>

class FieldFrameTable;
class QQuickFlickable;
class QQuickText;

// The body of the multi-line text field (KyTextarea), on the text box: a
// wrapping plain-text editor in a box `rows` lines of the size's text scale
// high, inside a scrolling view made the first time the text overflows; the
// value kept a string and in step with the editor, typing and pastes held to
// `max` (a typed value is read from the editor's kept text when asked for),
// Tab moving the focus, and the counter under the box, a Text made on
// first need whose count is written here. The placeholder, clear icon, grip
// and scroll bar are part documents made on first need.
class AreaBox : public TextBox, public TypedValue
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool clearable READ clearable WRITE setClearable NOTIFY clearableChanged FINAL)
    Q_PROPERTY(bool counter READ counter WRITE setCounter NOTIFY counterChanged FINAL)
    Q_PROPERTY(int min READ min WRITE setMin NOTIFY minChanged FINAL)
    Q_PROPERTY(int max READ max WRITE setMax NOTIFY maxChanged FINAL)
    // Set while the paste key is handled: the text change it brings is cut to `max`.
    Q_PROPERTY(bool clampNext READ clampNext WRITE setClampNext NOTIFY clampNextChanged FINAL)
    Q_PROPERTY(int rows READ rows WRITE setRows NOTIFY rowsChanged FINAL)
    Q_PROPERTY(QString resize READ resize WRITE setResize NOTIFY resizeChanged FINAL)
    Q_PROPERTY(bool autofocus READ autofocus WRITE setAutofocus NOTIFY autofocusChanged FINAL)
    // Follows `rows` and the size until something (the grip, the host) writes it.
    Q_PROPERTY(qreal boxHeight READ boxHeight WRITE setBoxHeight NOTIFY boxHeightChanged FINAL)

    Q_PROPERTY(QQuickTextEdit *editor READ textEdit CONSTANT FINAL)
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)
    Q_PROPERTY(int length READ length NOTIFY textChanged FINAL)
    Q_PROPERTY(qreal textPixelSize READ textPixelSize NOTIFY scaleChanged FINAL)
    Q_PROPERTY(qreal textPadding READ textPadding NOTIFY scaleChanged FINAL)
    Q_PROPERTY(qreal lineHeight READ lineHeight NOTIFY scaleChanged FINAL)
    Q_PROPERTY(bool showClear READ showClear NOTIFY showClearChanged FINAL)
    Q_PROPERTY(bool canResizeWidth READ canResizeWidth NOTIFY resizeChanged FINAL)
    Q_PROPERTY(bool canResizeHeight READ canResizeHeight NOTIFY resizeChanged FINAL)

public:
    // The text area module's own parts (PartDocuments).
    enum Part { ClearPart, GripPart, ScrollIndicatorPart };

    explicit AreaBox(QQuickItem *parent = nullptr);
    ~AreaBox() override;

    bool clearable() const { return m_clearable; }
    void setClearable(bool value);
    bool counter() const { return m_counter; }
    void setCounter(bool value);
    int min() const { return m_min; }
    void setMin(int value);
    int max() const { return m_max; }
    void setMax(int value);
    bool clampNext() const { return m_clampNext; }
    void setClampNext(bool value);
    int rows() const { return m_rows; }
    void setRows(int value);
    QString resize() const { return m_resize; }
    void setResize(const QString &value);
    bool autofocus() const { return m_autofocus; }
    void setAutofocus(bool value);
    qreal boxHeight() const { return m_boxHeight; }
    void setBoxHeight(qreal value);

    QQuickTextEdit *textEdit() const { return m_edit; }
    QString text() const;
    int length() const { return m_textTyped ? m_edit->length() : int(m_text.size()); }
    qreal textPixelSize() const;
    qreal textPadding() const;
    qreal lineHeight() const;
    bool showClear() const { return m_showClear; }
    bool canResizeWidth() const;
    bool canResizeHeight() const;

    QString computeStatus() const override;
    QString typedText() const override;

signals:
    void clearableChanged();
    void counterChanged();
    void minChanged();
    void maxChanged();
    void clampNextChanged();
    void rowsChanged();
    void resizeChanged();
    void autofocusChanged();
    void boxHeightChanged();
    void textChanged();
    void scaleChanged();
    void showClearChanged();

protected:
    void classBegin() override;
    void editorTextMoved() override;
    void focusMoved(bool focused) override;
    void rulesMoved() override;
    void beforeEditorComplete() override;
    void afterEditorComplete() override;
    void makeParts() override;
    void valueMoved() override { valueToEditor(); }
    void sizeMoved() override;
    qreal editorPixelSize() const override { return textPixelSize(); }
    qreal naturalHeight() const override { return m_boxHeight; }
    void layoutParts() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const FieldFrameTable *table() const;
    bool editorKey(QKeyEvent *event);
    void valueToEditor();
    void textToEditor();
    void wrapFor(QStringView text);
    void wrapAfterEdit();
    void setLongRun(bool longRun);
    QString editorText();
    bool editorHolds(const QString &text);
    void adoptValue();
    Q_SLOT void editorContentsChange(int from, int removed, int added);
    void updateContext();
    void updateShowClear();
    void updateBoxHeight();
    void updateCounter();
    void makeView();
    void makeCounter();
    Q_SLOT void contentMoved();
    Q_SLOT void followCursor();
    Q_SLOT void syncCounterLook();

    QQuickTextEdit *m_edit;
    mutable const FieldFrameTable *m_table = nullptr;
    QPointer<QQuickFlickable> m_view;
    QPointer<QQuickText> m_counterText;
    QPointer<QQuickItem> m_clearPart;
    QPointer<QQuickItem> m_gripPart;
    // The value's text; while `m_textTyped`, the editor's, read when asked for.
    mutable QString m_text;
    // The editor's plain text, kept by its document's changes: read whole from
    // the editor, or copied whole at each change, a key costs a walk of the text.
    GapText m_editorText;
    QString m_resize = QStringLiteral("none");
    // What the paste key found, for the text change it brings.
    QString m_pasteText;
    int m_pasteStart = 0;
    int m_pasteEnd = 0;
    // The last change of the editor's text, until editorTextMoved() takes it.
    int m_editFrom = 0;
    int m_editRemoved = 0;
    int m_editAdded = 0;
    int m_min = 0;
    int m_max = 0;
    int m_rows = 4;
    int m_scale = 1;
    qreal m_boxHeight = 0;
    bool m_boxHeightWritten = false;
    bool m_editorComplete = false;
    bool m_editorTextKept = false;
    bool m_editKnown = false;
    // The edits since the editor's text was last taken changed a character.
    bool m_editChanged = false;
    // The value step of a key, as the typed value goes out.
    bool m_typing = false;
    mutable bool m_textTyped = false;
    // Whether the editor wraps anywhere for a word longer than WrapBreaks::longRun.
    bool m_longRun = false;
    bool m_pasteKnown = false;
    // While the paste key is with the editor.
    bool m_pasting = false;
    bool m_clearable = false;
    bool m_counter = false;
    bool m_clampNext = false;
    bool m_autofocus = false;
    bool m_showClear = false;
};
