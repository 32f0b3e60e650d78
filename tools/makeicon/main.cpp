// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the program's icon (the same picture as resources/icons/kodalin.svg)
// as PNG files of the usual sizes, for the desktop's icon theme and the
// program's window icon. Run again after changing the picture:
//   makeicon resources/icons
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {
QImage paint(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x4e, 0x79));
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 40, 40);
    p.setBrush(QColor(0x2f, 0x75, 0xb5));
    p.drawRoundedRect(QRectF(28, 28, 200, 200), 24, 24);

    QPen white(Qt::white, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(white);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(70, 60), QPointF(44, 128), QPointF(70, 196)}));
    p.drawPolyline(QPolygonF({QPointF(186, 60), QPointF(212, 128), QPointF(186, 196)}));

    QPen gold(QColor(0xff, 0xd9, 0x66), 20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(gold);
    p.drawLine(QPointF(100, 62), QPointF(100, 194));
    p.drawLine(QPointF(100, 132), QPointF(156, 62));
    p.drawLine(QPointF(116, 114), QPointF(160, 194));
    return image;
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: makeicon FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString name = folder.filePath(QStringLiteral("kodalin-%1.png").arg(size));
        if (!paint(size).save(name)) {
            std::fprintf(stderr, "makeicon: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
