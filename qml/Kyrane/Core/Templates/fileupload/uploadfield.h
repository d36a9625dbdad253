#pragma once

#include "fieldframe.h"

#include <QJSValue>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class UploadZone;

// The root of the file upload: its members, signals and methods natively, as
// a method declared in the document costs every instance a function object
// and its prototype. The rules that need script (the queue's records, the
// size lookups, the theme's texts) live once per engine in a private
// document, reached by name; every method calls the others through the
// object, so a field's own function of the same name runs instead.
class UploadField : public FieldFrame
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString accept READ accept WRITE setAccept NOTIFY acceptChanged)
    Q_PROPERTY(bool multiple READ multiple WRITE setMultiple NOTIFY multipleChanged)
    Q_PROPERTY(qreal maxSize READ maxSize WRITE setMaxSize NOTIFY maxSizeChanged)
    Q_PROPERTY(int maxFiles READ maxFiles WRITE setMaxFiles NOTIFY maxFilesChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel WRITE setButtonLabel NOTIFY buttonLabelChanged)
    Q_PROPERTY(QString dragLabel READ dragLabel WRITE setDragLabel NOTIFY dragLabelChanged)
    Q_PROPERTY(QString helperText READ helperText WRITE setHelperText NOTIFY helperTextChanged)
    Q_PROPERTY(bool hideFiles READ hideFiles WRITE setHideFiles NOTIFY hideFilesChanged)
    Q_PROPERTY(QString fieldState READ fieldState WRITE setFieldState NOTIFY fieldStateChanged)
    // Script arrays of records, kept as the script values written (every write notifies).
    Q_PROPERTY(QVariant files READ files WRITE setFiles NOTIFY filesChanged)
    Q_PROPERTY(QString selectedFileId READ selectedFileId WRITE setSelectedFileId NOTIFY selectedFileIdChanged)
    Q_PROPERTY(int nextId READ nextId WRITE setNextId NOTIFY nextIdChanged)
    Q_PROPERTY(QVariant pendingBatches READ pendingBatches WRITE setPendingBatches NOTIFY pendingBatchesChanged)
    Q_PROPERTY(int generation READ generation WRITE setGeneration NOTIFY generationChanged)
    Q_PROPERTY(bool validating READ validating NOTIFY validatingChanged)
    // "all", "some" or "none" of a drag's files pass `accept`; "" with no drag over the zone.
    Q_PROPERTY(QString dragMatch READ dragMatch NOTIFY dragMatchChanged)
    // The line under the drag text: `helperText`, else the limits in words, else "".
    // Read in a binding, it follows what `derivedHelper()` reads, as a binding would.
    Q_PROPERTY(QString helper READ helper NOTIFY helperChanged)
    // The file dialog and the folder listings, made on first need; null until then.
    Q_PROPERTY(QVariant __dialog READ dialog WRITE setDialog NOTIFY dialogChanged)
    Q_PROPERTY(QVariant __probes READ probes WRITE setProbes NOTIFY probesChanged)
    // The names of the upload's rules (nameOf, accepts, reasonFor, ...) that the
    // field's document replaced with a function of its own: the others run
    // straight from the shared script, not through the field, per file.
    Q_PROPERTY(QStringList __replaced READ replaced CONSTANT)

public:
    // The part the upload module's documents make (PartDocuments).
    enum Part { MethodsPart };

    explicit UploadField(QQuickItem *parent = nullptr);

    QString accept() const { return m_accept; }
    void setAccept(const QString &value);
    bool multiple() const { return m_multiple; }
    void setMultiple(bool value);
    qreal maxSize() const { return m_maxSize; }
    void setMaxSize(qreal value);
    int maxFiles() const { return m_maxFiles; }
    void setMaxFiles(int value);
    QString buttonLabel() const { return m_buttonLabel; }
    void setButtonLabel(const QString &value);
    QString dragLabel() const { return m_dragLabel; }
    void setDragLabel(const QString &value);
    QString helperText() const { return m_helperText; }
    void setHelperText(const QString &value);
    bool hideFiles() const { return m_hideFiles; }
    void setHideFiles(bool value);
    QString fieldState() const { return m_fieldState; }
    void setFieldState(const QString &value);
    QVariant files() const;
    void setFiles(const QVariant &value);
    QString selectedFileId() const { return m_selectedFileId; }
    void setSelectedFileId(const QString &value);
    int nextId() const { return m_nextId; }
    void setNextId(int value);
    QVariant pendingBatches() const;
    void setPendingBatches(const QVariant &value);
    int generation() const { return m_generation; }
    void setGeneration(int value);
    bool validating() const { return m_validating; }
    QString dragMatch() const { return m_dragMatch; }
    QString helper() const;
    QVariant dialog() const { return m_dialog; }
    void setDialog(const QVariant &value);
    QVariant probes() const { return m_probes; }
    QStringList replaced() const;
    void setProbes(const QVariant &value);
    // The zone's drag: whether one is over it, and its URLs.
    void setDrag(bool active, const QVariant &urls);

    Q_INVOKABLE QVariant nameOf(const QVariant &url = QVariant());
    Q_INVOKABLE QVariant dirOf(const QVariant &url = QVariant());
    Q_INVOKABLE QVariant extOf(const QVariant &name = QVariant());
    Q_INVOKABLE QVariant mimeOf(const QVariant &name = QVariant());
    Q_INVOKABLE QVariant accepts(const QVariant &name = QVariant());
    Q_INVOKABLE QVariant matchOf(const QVariant &urls = QVariant());
    Q_INVOKABLE QVariant formatSize(const QVariant &size = QVariant());
    Q_INVOKABLE QVariant reasonFor(const QVariant &name = QVariant(), const QVariant &countSoFar = QVariant());
    Q_INVOKABLE QVariant derivedHelper();
    Q_INVOKABLE QVariant iconFor(const QVariant &file = QVariant());
    Q_INVOKABLE QVariant open();
    Q_INVOKABLE QVariant addFiles(const QVariant &given = QVariant());
    Q_INVOKABLE QVariant metadataKnown(const QVariant &batch = QVariant(), const QVariant &candidate = QVariant(),
                                   const QVariant &bytes = QVariant());
    Q_INVOKABLE QVariant commitBatches();
    Q_INVOKABLE QVariant clear();
    Q_INVOKABLE QVariant removeFile(const QVariant &id = QVariant());
    // An unknown id changes nothing, so nothing is reported.
    Q_INVOKABLE QVariant setProgress(const QVariant &id = QVariant(), const QVariant &progress = QVariant(),
                                 const QVariant &status = QVariant());
    Q_INVOKABLE QVariant getFiles();
    Q_INVOKABLE QVariant getFile(const QVariant &index = QVariant());
    Q_INVOKABLE QVariant setSelectedFile(const QVariant &id = QVariant());
    Q_INVOKABLE QVariant setFocus();
    Q_INVOKABLE QVariant setBlur();
    Q_INVOKABLE QVariant reset();
    // The base's `currentStatus()` and the status binding call it by name.
    Q_INVOKABLE QVariant computeStatus();
    // { files, isValid, status }, with `computeStatus()`.
    Q_INVOKABLE QVariant detail();

    // Calls the field's method `name` as script would, so a field's own version runs.
    QJSValue callOwn(const QString &name, const QJSValueList &args = {});

signals:
    void selected(const QVariant &detail);
    void rejected(const QVariant &detail);
    void removed(const QVariant &detail);
    void acceptChanged();
    void multipleChanged();
    void maxSizeChanged();
    void maxFilesChanged();
    void buttonLabelChanged();
    void dragLabelChanged();
    void helperTextChanged();
    void hideFilesChanged();
    void fieldStateChanged();
    void filesChanged();
    void selectedFileIdChanged();
    void nextIdChanged();
    void pendingBatchesChanged();
    void generationChanged();
    void validatingChanged();
    void dragMatchChanged();
    void helperChanged();
    void dialogChanged();
    void probesChanged();

private:
    bool holdsFile() const;
    QJSValue self() const;
    // Runs the rule `name` of the engine's shared upload rules with the field first.
    QVariant rule(const char *name, const QVariantList &args = {});
    QJSValue answer(const QJSValue &result);
    // addFiles of a list of texts, its candidates made natively; false, with
    // nothing done, for any other value or where the document replaced a rule.
    bool addTexts(const QVariant &given);
    UploadZone *zone();
    QVariant emptyList() const;
    void matchDrag();

    QString m_accept;
    bool m_multiple = false;
    qreal m_maxSize = 0;
    int m_maxFiles = 0;
    QString m_buttonLabel = QStringLiteral("Browse files");
    QString m_dragLabel = QStringLiteral("Drop files here or browse");
    QString m_helperText;
    bool m_hideFiles = false;
    QString m_fieldState;
    mutable QVariant m_files;
    QString m_selectedFileId;
    int m_nextId = 1;
    mutable QVariant m_pendingBatches;
    int m_generation = 0;
    bool m_validating = false;
    bool m_dragActive = false;
    QVariant m_dragUrls;
    QString m_dragMatch;
    QVariant m_dialog = QVariant::fromValue(nullptr);
    QVariant m_probes = QVariant::fromValue(nullptr);
    QPointer<UploadZone> m_zone;
    mutable QStringList m_replaced;
    mutable bool m_replacedRead = false;
};
