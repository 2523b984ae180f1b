/*
 * Checks QtSurface by its results: drawings go through a QPainter into an in-memory image whose
 * pixels are read back, text is compared with Qt's own drawing, and a page break is looked for in
 * the bytes of a PDF. Where output is read after drawing, painter and surface sit in an inner
 * block, so both are gone by then. Qt's fonts need a running application object, so main builds it
 * before the tests run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "platform/qt/qt_main_frame.h"
#include "platform/qt/qt_surface.h"

namespace {

const QColor kBackground(10, 20, 30);

class QtSurfaceTest : public ::testing::Test {
  protected:
    QtSurfaceTest() : image(200, 100, QImage::Format_RGB32) { image.fill(kBackground); }

    QColor at(int x, int y) const { return image.pixelColor(x, y); }

    QImage image;
};

// The arguments are left, top, right, bottom: 10, 20, 30, 25 covers x 10 to 29 and y 20 to 24. Two
// probes hit opposite corners inside, the other four lie one pixel beyond each side.
TEST_F(QtSurfaceTest, FillExcludesRightAndBottomEdges) {
    {
        QPainter painter(&image);
        QtSurface surface(painter, defaultReportFont());
        surface.fillRect(10, 20, 30, 25, Colour::BrightGreen);
    }
    const QColor green(0, 220, 0);
    EXPECT_EQ(at(10, 20), green);
    EXPECT_EQ(at(29, 24), green);
    EXPECT_EQ(at(30, 24), kBackground);
    EXPECT_EQ(at(29, 25), kBackground);
    EXPECT_EQ(at(9, 20), kBackground);
    EXPECT_EQ(at(10, 19), kBackground);
}

TEST_F(QtSurfaceTest, TextPaintsItsCellWhiteFirst) {
    TextExtent extent;
    {
        QPainter painter(&image);
        QtSurface surface(painter, defaultReportFont());
        surface.fillRect(0, 0, 200, 100, Colour::Red);
        surface.setTextColor(Colour::Blue);
        surface.textOut(20, 30, "88");
        extent = surface.textExtent("88");
    }

    // An empty or tiny cell would make the probes and the scan below meaningless, so the test
    // stops here.
    ASSERT_GT(extent.cx, 4);
    ASSERT_GT(extent.cy, 4);
    EXPECT_EQ(at(20, 30), Qt::white);
    EXPECT_EQ(at(19, 30), QColor(255, 0, 0));
    EXPECT_EQ(at(20 + extent.cx, 30), QColor(255, 0, 0));
    EXPECT_EQ(at(20, 30 + extent.cy), QColor(255, 0, 0));
    // Blue ink blended into white keeps blue at 255 while red falls from 255 to 0, so a pixel
    // counts once it is about half ink; plain white and plain red do not count.
    int inked = 0;
    for (int y = 30; y < 30 + extent.cy; ++y)
        for (int x = 20; x < 20 + extent.cx; ++x)
            if (at(x, y).blue() > 128 && at(x, y).red() < 128)
                ++inked;
    EXPECT_GT(inked, 0);
}

TEST_F(QtSurfaceTest, DrawsSolidAndDottedLines) {
    {
        QPainter painter(&image);
        QtSurface surface(painter, defaultReportFont());
        surface.moveTo(10, 10);
        surface.lineTo(100, 10);
        surface.selectPen(PenStyle::Dot, Colour::Red);
        surface.moveTo(10, 50);
        surface.lineTo(100, 50);
    }
    int solid = 0;
    int dots = 0;
    int gaps = 0;
    for (int x = 10; x < 100; ++x) {
        solid += at(x, 10) == Qt::black;
        if (at(x, 50) == QColor(255, 0, 0))
            ++dots;
        else if (at(x, 50) == kBackground)
            ++gaps;
    }
    // The loop looks at x 10 to 99, so 90 means an unbroken line; whether the end point 100 is
    // drawn is left open.
    EXPECT_EQ(solid, 90);
    EXPECT_GT(dots, 20);
    EXPECT_GT(gaps, 20);
    EXPECT_EQ(at(50, 11), kBackground);
}

TEST_F(QtSurfaceTest, SkipsWhatLiesWhollyOutsideTheClip) {
    {
        QPainter painter(&image);
        QtSurface surface(painter, defaultReportFont());
        surface.setClip(0, 0, 100, 50);
        // Starts at y 60, below the clip's bottom of 50. The first fill starts at x 120, right of
        // the clip's 100, and the second straddles that edge.
        surface.textOut(20, 60, "第7,101回");
        surface.fillRect(120, 0, 150, 10, Colour::Red);
        surface.fillRect(90, 40, 110, 45, Colour::Red);
    }
    for (int y = 60; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(at(x, y), kBackground) << x << "," << y;
    EXPECT_EQ(at(130, 5), kBackground);
    // Partly inside: drawn whole, the clip only saves work.
    EXPECT_EQ(at(105, 42), QColor(255, 0, 0));
}

TEST_F(QtSurfaceTest, RestoresThePaintersPen) {
    QPainter painter(&image);
    // Neither green nor width 3 is a pen's default, so a surface that merely reset the pen would
    // fail.
    painter.setPen(QPen(Qt::green, 3));
    {
        QtSurface surface(painter, defaultReportFont());
        surface.selectPen(PenStyle::Dot, Colour::Red);
    }
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_EQ(painter.pen().width(), 3);
}

TEST(QtSurfacePdf, NextPageStartsASecondPage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("report.pdf");
    {
        // Destroyed in reverse order, the painter ends before the writer goes, so the PDF is
        // complete when it is read below.
        QPdfWriter writer(path);
        QPainter painter(&writer);
        QtSurface surface(painter, defaultReportFont());
        surface.textOut(100, 100, "第7,101回");
        surface.nextPage();
        surface.textOut(100, 100, "第7,102回");
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Count 2")) << "page tree should hold two pages";
}

TEST_F(QtSurfaceTest, DefaultFontIsFixedPitchWithDoubleWidthKanji) {
    const QFont font = defaultReportFont();
    EXPECT_EQ(font.family(), "IPAGothic");
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_TRUE(font.fixedPitch());

    // The report layouts count a full-width character as two digit cells.
    QPainter painter(&image);
    QtSurface surface(painter, font);
    const int digit = surface.textExtent("8").cx;
    ASSERT_GT(digit, 0);
    EXPECT_EQ(surface.textExtent("第").cx, 2 * digit);
    // The two kanji take two cells each and 7,101 takes five, 9 in all; the half-width katakana
    // below take one each.
    EXPECT_EQ(surface.textExtent("第7,101回").cx, 9 * digit);
    EXPECT_EQ(surface.textExtent("ｷｬﾝｾﾙ").cx, 5 * digit);
}

TEST_F(QtSurfaceTest, TextLooksAsATextLayoutDrawsIt) {
    // Glyphs placed by their advances must match drawText, kanji, kana and digits alike;
    // a character the font lacks still draws through the layout's font fallback.
    const char* texts[] = {"7,101回", "第8回の占い結果", "ナンバーズ３",
                           "ｷｬﾝｾﾙ",   "占1 ０１２",      "\u2603x"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        QImage ours(300, 40, QImage::Format_RGB32);
        QImage layout(300, 40, QImage::Format_RGB32);
        // textOut whitens its cell while drawText paints glyphs alone, so both images need a white
        // ground to come out equal.
        ours.fill(Qt::white);
        layout.fill(Qt::white);
        {
            QPainter painter(&ours);
            QtSurface surface(painter, defaultReportFont());
            surface.setTextColor(Colour::Blue);
            surface.textOut(3, 5, text);
        }
        {
            QPainter painter(&layout);
            painter.setFont(defaultReportFont());
            painter.setPen(QColor(0, 0, 255));
            // textOut takes the top of the cell but drawText the baseline, hence the ascent added
            // to 5.
            painter.drawText(QPoint(3, 5 + QFontMetrics(defaultReportFont(), &layout).ascent()),
                             QString::fromUtf8(text));
        }
        EXPECT_EQ(ours, layout);
    }
}

} // namespace

// Platform and locale are set before the application is built; a platform already chosen in the
// environment is kept.
int main(int argc, char** argv) {
    // Test discovery runs this binary at build time, without ctest's environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // An English locale, where the program's Qt texts must be Japanese all the same.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The program's application, with its translation; widgets for the shell's tests.
    TNumbers app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
