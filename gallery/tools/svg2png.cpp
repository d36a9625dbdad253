// Build step: rasterises the window icon from its SVG source, so only the SVG is kept.
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fputs("usage: svg2png input.svg output.png width height\n", stderr);
        return 1;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    reader.setScaledSize(QSize(atoi(argv[3]), atoi(argv[4])));
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "svg2png: %s\n", qPrintable(reader.errorString()));
        return 1;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    return image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
