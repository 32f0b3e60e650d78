// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/database/gradientpainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

// The maintenance dialog's banded background.
class TestGradientPainter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bandHeight_data();
    void bandHeight();
    void bandsDownwards();
    void bandsUpwards();
    void paintedImage();
};

void TestGradientPainter::bandHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("band");
    QTest::newRow("exact") << 630 << 10;
    QTest::newRow("6.35 rounds down") << 400 << 6;
    QTest::newRow("6.51 rounds up") << 410 << 7;
    QTest::newRow("0.49: no band") << 31 << 0;
    QTest::newRow("0.51") << 32 << 1;
    QTest::newRow("1.51") << 95 << 2;
}

void TestGradientPainter::bandHeight()
{
    QFETCH(int, height);
    QFETCH(int, band);
    QCOMPARE(GradientPainter::bandHeight(height), band);
}

void TestGradientPainter::bandsDownwards()
{
    int red = 20, green = 225, blue = 211;
    const auto bands = GradientPainter::bands(QSize(300, 630), red, green, blue, true);
    QCOMPARE(int(bands.size()), 63);
    QCOMPARE(bands[0].rect, QRect(0, 0, 300, 10));
    QCOMPARE(bands[0].color, QColor(20, 225, 211));
    QCOMPARE(bands[1].rect, QRect(0, 10, 300, 10));
    QCOMPARE(bands[1].color, QColor(16, 221, 207));
    // Red runs out after five steps and stays at 0.
    QCOMPARE(bands[4].color, QColor(4, 209, 195));
    QCOMPARE(bands[5].color, QColor(0, 205, 191));
    QCOMPARE(bands[6].color, QColor(0, 201, 187));
    // 211 - 52 * 4 = 3; the next step would be -1: 0.
    QCOMPARE(bands[52].color, QColor(0, 17, 3));
    QCOMPARE(bands[53].color, QColor(0, 13, 0));
    QCOMPARE(bands[56].color, QColor(0, 1, 0));
    QCOMPARE(bands[57].color, QColor(0, 0, 0));
    QCOMPARE(bands[62].rect, QRect(0, 620, 300, 10));
    // The caller's components were lowered 63 times.
    QCOMPARE(red, 0);
    QCOMPARE(green, 0);
    QCOMPARE(blue, 0);

    int r = 255, g = 255, b = 255;
    GradientPainter::bands(QSize(10, 63), r, g, b, true);
    QCOMPARE(r, 255 - 63 * 4);
    QCOMPARE(g, 3);
}

void TestGradientPainter::bandsUpwards()
{
    int red = 20, green = 225, blue = 211;
    const auto bands = GradientPainter::bands(QSize(100, 400), red, green, blue, false);
    // Band height 6: the brightest band sits on the bottom edge.
    QCOMPARE(bands[0].rect, QRect(0, 394, 100, 6));
    QCOMPARE(bands[0].color, QColor(20, 225, 211));
    QCOMPARE(bands[1].rect, QRect(0, 388, 100, 6));
    QCOMPARE(bands[62].rect, QRect(0, 394 - 62 * 6, 100, 6));
}

void TestGradientPainter::paintedImage()
{
    QImage image(50, 400, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    int red = 20, green = 225, blue = 211;
    GradientPainter::paint(painter, image.size(), red, green, blue, true);
    painter.end();
    QCOMPARE(image.pixelColor(25, 0), QColor(20, 225, 211));
    QCOMPARE(image.pixelColor(49, 5), QColor(20, 225, 211));
    QCOMPARE(image.pixelColor(0, 6), QColor(16, 221, 207));
    // Below the 63 bands (378 rows) the last colour goes on: nothing is left unpainted.
    QCOMPARE(image.pixelColor(10, 399), QColor(0, 0, 0));
    for (int y = 0; y < image.height(); ++y)
        QVERIFY2(image.pixelColor(0, y) != QColor(Qt::magenta), qPrintable(QString::number(y)));
}

QTEST_GUILESS_MAIN(TestGradientPainter)
#include "test_gradientpainter.moc"
