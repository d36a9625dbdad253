#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// What the command line asks of the gallery window; handed to Main as initial properties.
struct GalleryOptions
{
    QString renderDir;
    QString renderLanguage;
    QString renderProduct;
    QString renderScheme;
    QString renderCases;
    bool renderSamples = false;
    int renderWidth = 0;
    int renderHeight = 0;

    QVariantMap initialProperties() const;
};

// Largest window side a render run accepts; larger ones fall back to the default.
constexpr int kMaxViewportSide = 16384;

// Reads the options from the application's argument list (program path first).
// Pure: a relative --render folder is resolved against workingDir, nothing is created.
GalleryOptions readGalleryOptions(const QStringList &arguments, const QString &workingDir);

// True when any argument, the program path included, is "--first-frame".
bool wantsFirstFrame(const QStringList &arguments);
