/*
 * Specialises the shared text box for one line of text by overriding its hooks and adding a few
 * inputs of its own. `variant` and `type` together give the effective kind, from which the echo
 * mode, hints, format test and side parts follow. The base reports value, focus and rule changes
 * through the protected overrides, and these lead to private update methods that refresh the
 * cached `m_text` and `m_showClear`.
 */
#pragma once

#include "textbox.h"

// The body of the single-line text field (KyInput): on the text box, the
// kind of field (echo mode, input-method hints, format test), the value kept
// a string and in step with the editor, the validity key and its context, the
// length limit, and the clear button, eye and search glyph made on first need.
class InputBox : public TextBox
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString variant READ variant WRITE setVariant NOTIFY variantChanged FINAL)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged FINAL)
    Q_PROPERTY(bool clearable READ clearable WRITE setClearable NOTIFY clearableChanged FINAL)
    Q_PROPERTY(int min READ min WRITE setMin NOTIFY minChanged FINAL)
    Q_PROPERTY(int max READ max WRITE setMax NOTIFY maxChanged FINAL)
    Q_PROPERTY(bool autofocus READ autofocus WRITE setAutofocus NOTIFY autofocusChanged FINAL)
    Q_PROPERTY(bool passwordVisible READ passwordVisible WRITE setPasswordVisible NOTIFY passwordVisibleChanged FINAL)
    Q_PROPERTY(bool syncingEditor READ syncingEditor WRITE setSyncingEditor NOTIFY syncingEditorChanged FINAL)
    Q_PROPERTY(QQuickTextInput *editor READ editor CONSTANT FINAL)

    Q_PROPERTY(QString effectiveType READ effectiveType NOTIFY effectiveTypeChanged FINAL)
    Q_PROPERTY(bool isPassword READ isPassword NOTIFY isPasswordChanged FINAL)
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)
    Q_PROPERTY(bool showClear READ showClear NOTIFY showClearChanged FINAL)

public:
    // The input module's own parts (PartDocuments).
    enum Part { ClearPart, EyePart, SearchPart };

    explicit InputBox(QQuickItem *parent = nullptr);

    QString variant() const { return m_variant; }
    void setVariant(const QString &value);
    QString type() const { return m_type; }
    void setType(const QString &value);
    bool clearable() const { return m_clearable; }
    void setClearable(bool value);
    int min() const { return m_min; }
    void setMin(int value);
    int max() const { return m_max; }
    void setMax(int value);
    bool autofocus() const { return m_autofocus; }
    void setAutofocus(bool value);
    bool passwordVisible() const { return m_passwordVisible; }
    void setPasswordVisible(bool value);
    bool syncingEditor() const { return m_syncing; }
    // While this is set, `editorTextMoved` ignores the editor, so code that changes the editor's
    // text itself should set it before and clear it after.
    void setSyncingEditor(bool value);

    // `type` wins unless it is "text", in which case `variant` decides: variant "search" with type
    // "url" gives "url", and variant "email" with type "text" gives "email". Setting `type` to
    // "text" therefore cannot undo a variant of "password".
    QString effectiveType() const { return m_type != QLatin1String("text") ? m_type : m_variant; }
    bool isPassword() const { return effectiveType() == QLatin1String("password"); }
    // The last value taken in, which can briefly differ from the editor's text while a typed
    // change is on its way through `writeValue`.
    QString text() const { return m_text; }
    bool showClear() const { return m_showClear; }

    QString computeStatus() const override;
    Q_INVOKABLE void updateMaximumLength();

signals:
    void variantChanged();
    void typeChanged();
    void clearableChanged();
    void minChanged();
    void maxChanged();
    void autofocusChanged();
    void passwordVisibleChanged();
    void syncingEditorChanged();
    void effectiveTypeChanged();
    void isPasswordChanged();
    void textChanged();
    void showClearChanged();

protected:
    void classBegin() override;
    void editorTextMoved() override;
    void focusMoved(bool focused) override;
    void rulesMoved() override;
    void beforeEditorComplete() override;
    void afterEditorComplete() override;
    void makeParts() override;
    bool wantsPlaceholder() const override;
    // This goes by the kind, not the echo mode, so it stays true while the password is visible.
    bool passwordEdit() const override { return isPassword(); }
    void valueMoved() override { valueToEditor(); }

private:
    // `before` must be the effective type from before the member was written.
    void kindMoved(const QString &before);
    void valueToEditor();
    void updateContext();
    void updateEcho();
    void updateShowClear();

    // The guarded pointers turn null if a part is destroyed, and the next `makeParts` can then
    // make it again. A change of kind does not clear them.
    QPointer<QQuickItem> m_clearPart;
    QPointer<QQuickItem> m_eyePart;
    QPointer<QQuickItem> m_searchPart;
    QString m_variant = QStringLiteral("text");
    QString m_type = QStringLiteral("text");
    QString m_text;
    int m_min = -1;
    // A negative value sets no length limit of its own on the editor; both bounds go to the status
    // rule unchanged.
    int m_max = -1;
    bool m_clearable = false;
    bool m_autofocus = false;
    bool m_passwordVisible = false;
    bool m_syncing = false;
    // The last result of `updateShowClear`, kept so that the signal is sent on a real change.
    bool m_showClear = false;
};
