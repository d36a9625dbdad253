/*
 * Turns the gallery's command line into a GalleryOptions value, and that value into the property
 * map the QML engine gets. The parser walks the arguments once: unknown words are skipped, and a
 * repeated option overwrites its earlier value.
 */
#include "galleryoptions.h"

#include <QDir>

namespace {

// A side that is not a decimal integer, or lies outside 1..kMaxViewportSide, reads as 0.
int viewportSide(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok && value >= 1 && value <= kMaxViewportSide ? value : 0;
}

} // namespace

QVariantMap GalleryOptions::initialProperties() const
{
    // The keys are matched by name to properties of the loaded root object, so renaming one here
    // means renaming it in the QML too.
    return {
        { QStringLiteral("renderDir"), renderDir },
        { QStringLiteral("renderLanguage"), renderLanguage },
        { QStringLiteral("renderProduct"), renderProduct },
        { QStringLiteral("renderScheme"), renderScheme },
        { QStringLiteral("renderCases"), renderCases },
        { QStringLiteral("renderSamples"), renderSamples },
        { QStringLiteral("renderWidth"), renderWidth },
        { QStringLiteral("renderHeight"), renderHeight },
    };
}

GalleryOptions readGalleryOptions(const QStringList &arguments, const QString &workingDir)
{
    GalleryOptions options;
    // A value is not consumed: it is examined as an option on the next step as well.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // An option that needs a value but ends the list matches no branch and leaves its default.
        const bool hasValue = i + 1 < arguments.size();
        const QString value = hasValue ? arguments.at(i + 1) : QString();
        if (arg == QLatin1String("--render") && hasValue) {
            options.renderDir = QDir::cleanPath(QDir(workingDir).absoluteFilePath(value));
        } else if (arg == QLatin1String("--render-samples")) {
            options.renderSamples = true;
        } else if (arg == QLatin1String("--language") && hasValue) {
            options.renderLanguage = value;
        } else if (arg == QLatin1String("--product") && hasValue) {
            options.renderProduct = value;
        } else if (arg == QLatin1String("--scheme") && hasValue) {
            options.renderScheme = value;
        } else if (arg == QLatin1String("--cases") && hasValue) {
            options.renderCases = value;
        } else if (arg == QLatin1String("--viewport") && hasValue) {
            // "800x600" gives 800 and 600, and "20000x600" gives 0 and 600. "800" or "800X600"
            // yields a single part, so the sizes stay as they were.
            const QStringList parts = value.split(QLatin1Char('x'), Qt::KeepEmptyParts, Qt::CaseSensitive);
            if (parts.size() == 2) {
                options.renderWidth = viewportSide(parts.at(0));
                options.renderHeight = viewportSide(parts.at(1));
            }
        }
    }
    return options;
}

bool wantsFirstFrame(const QStringList &arguments)
{
    return arguments.contains(QLatin1String("--first-frame"));
}
