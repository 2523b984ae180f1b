// The report font: the font dialog, what it offers and writes to NUMBERS.EV2, and the
// Qt font made of a record.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>

#include <cstdint>
#include <cstring>

#include "host/log_font.h"
#include "platform/qt/qt_font.h"
#include "reports/report_window.h"
#include "resources/menu.h"
#include "shell/font_file.h"
#include "tests/qt/qt_shell_test.h"

namespace {

// The lines of the font dialog's list of that name, and its current line.
QStringList lines(QDialog& dialog, const char* list) {
    QStringList texts;
    if (const QListWidget* widget = dialog.findChild<QListWidget*>(list))
        for (int i = 0; i < widget->count(); ++i)
            texts << widget->item(i)->text();
    return texts;
}
QString currentLine(QDialog& dialog, const char* list) {
    const QListWidget* widget = dialog.findChild<QListWidget*>(list);
    return widget && widget->currentItem() ? widget->currentItem()->text() : QString();
}

} // namespace

TEST_F(QtShellTest, FontDialogCancelledStillWritesTheFile) {
    start(true);
    QtFontChooser chooser;
    const ScopedSeam choosing(chooser);
    whenModal<QDialog>([](QDialog& dialog) {
        EXPECT_EQ(currentLine(dialog, "families"), "IPAGothic");
        EXPECT_EQ(currentLine(dialog, "sizes"), "12");
        dialog.reject();
    });
    window->command(IDM_FNTCHG);
    EXPECT_EQ(readFile("NUMBERS.EV2").substr(0, 12), "LOGFONT00060");
    EXPECT_EQ(std::memcmp(&gllogfont, &kSystemReportFont, sizeof gllogfont), 0);
}

// The dialog offers the fixed-pitch faces that hold Japanese, whose full-width glyphs are
// twice their half-width ones, in sizes of 5 to 20 points, and shows a Japanese sample
// in the font chosen. A record of 40 points opens at 20.
TEST_F(QtShellTest, FontDialogOffersTheJapaneseFixedPitchFontsInTheirSizes) {
    start(true);
    QtFontChooser chooser;
    const ScopedSeam choosing(chooser);
    gllogfont.lfHeight = -QFontInfo(QFont(QStringLiteral("IPAGothic"), 40)).pixelSize();
    whenModal<QDialog>([](QDialog& dialog) {
        const QStringList families = lines(dialog, "families");
        const QStringList sizes = lines(dialog, "sizes");
        // The set-up's IPA fonts; proportional Japanese and Latin-only fixed faces are left out.
        EXPECT_TRUE(families.contains("IPAGothic"));
        EXPECT_TRUE(families.contains("IPAMincho"));
        for (const char* absent : {"IPAPGothic", "IPAPMincho", "DejaVu Sans Mono", "DejaVu Sans"})
            EXPECT_FALSE(families.contains(absent)) << absent;
        for (const QString& family : families) {
            SCOPED_TRACE(family.toStdString());
            QFont font(family);
            font.setPixelSize(64);
            const QFontMetricsF metrics(font);
            EXPECT_NEAR(metrics.horizontalAdvance("第"), 2 * metrics.horizontalAdvance("i"), 0.5);
            EXPECT_NEAR(metrics.horizontalAdvance("W"), metrics.horizontalAdvance("i"), 0.5);
        }
        EXPECT_EQ(sizes.first(), "5");
        EXPECT_EQ(sizes.last(), "20");
        EXPECT_EQ(sizes.size(), 16);
        EXPECT_EQ(currentLine(dialog, "sizes"), "20");

        dialog.findChild<QListWidget*>("families")->setCurrentRow(families.indexOf("IPAMincho"));
        const QLabel* sample = dialog.findChild<QLabel*>("sample");
        EXPECT_TRUE(sample->text().contains("ナンバーズ３"));
        EXPECT_EQ(QFontInfo(sample->font()).family(), "IPAMincho");
        EXPECT_NEAR(QFontInfo(sample->font()).pointSizeF(), 20, 0.5);
        buttonLabelled(dialog, "OK")->click();
    });
    window->command(IDM_FNTCHG);
    EXPECT_STREQ(gllogfont.lfFaceName, "IPAMincho");
    EXPECT_EQ(gllogfont.lfPitchAndFamily & 3, 1); // fixed pitch
    EXPECT_NEAR(QFontInfo(qFontFromLogFont(gllogfont)).pointSizeF(), 20, 0.5);
}

// A record the dialog writes at either end of its sizes is one the next start keeps.
TEST_F(QtShellTest, FontDialogEndsAreKeptByTheNextStart) {
    start(true);
    QtFontChooser chooser;
    const ScopedSeam choosing(chooser);
    for (const QString& size : {QStringLiteral("5"), QStringLiteral("20")}) {
        SCOPED_TRACE(size.toStdString());
        whenModal<QDialog>([&size](QDialog& dialog) {
            dialog.findChild<QListWidget*>("families")
                ->setCurrentRow(lines(dialog, "families").indexOf("IPAMincho"));
            dialog.findChild<QListWidget*>("sizes")->setCurrentRow(
                lines(dialog, "sizes").indexOf(size));
            buttonLabelled(dialog, "OK")->click();
        });
        window->command(IDM_FNTCHG);
        EXPECT_STREQ(gllogfont.lfFaceName, "IPAMincho");
        EXPECT_NEAR(QFontInfo(qFontFromLogFont(gllogfont)).pointSizeF(), size.toInt(), 0.5);
        LogFont loaded{};
        ASSERT_TRUE(loadFontFile(loaded));
        EXPECT_EQ(std::memcmp(&loaded, &gllogfont, sizeof loaded), 0);
    }
}

TEST(QtFontTest, MakesTheFontOfTheRecord) {
    // Face names as the old program's file holds them, in CP932.
    const auto withFace = [](LogFont font, const char* cp932) {
        std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
        std::memcpy(font.lfFaceName, cp932, std::strlen(cp932));
        return font;
    };
    LogFont bold = kSystemReportFont;
    bold.lfHeight = -20;
    bold.lfWeight = 700;
    bold.lfItalic = 1;
    bold.lfPitchAndFamily = 0x22; // variable pitch
    const LogFont gothic = withFace(bold, "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e");
    const LogFont pGothic =
        withFace(kSystemReportFont, "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e");
    const LogFont mincho = withFace(kSystemReportFont, "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9");
    const LogFont unknown = withFace(kSystemReportFont, "No Such Face");
    struct Case {
        const char* what;
        const LogFont& record;
        QString family;
        int pixelSize;
        QFont::Weight weight;
        bool italic;
        bool fixedPitch;
    } cases[] = {
        {"standard", kSystemReportFont, "IPAGothic", 16, QFont::Normal, false, true},
        {"ＭＳ ゴシック, bold italic", gothic, "IPAGothic", 20, QFont::Bold, true, false},
        {"ＭＳ Ｐゴシック", pGothic, "IPAPGothic", 16, QFont::Normal, false, true},
        {"ＭＳ 明朝", mincho, "IPAMincho", 16, QFont::Normal, false, true},
        {"unknown face", unknown, "IPAGothic", 16, QFont::Normal, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QFont font = qFontFromLogFont(c.record);
        EXPECT_EQ(font.family(), c.family);
        EXPECT_EQ(QFontInfo(font).family(), c.family); // installed by the set-up
        EXPECT_EQ(font.pixelSize(), c.pixelSize);
        EXPECT_EQ(font.weight(), c.weight);
        EXPECT_EQ(font.italic(), c.italic);
        EXPECT_EQ(font.fixedPitch(), c.fixedPitch);
    }
    // A positive height is the cell's: ascent and descent together.
    LogFont cell = gothic;
    cell.lfHeight = 24;
    EXPECT_NEAR(QFontMetricsF(qFontFromLogFont(cell)).height(), 24, 0.5);
}

// Whatever a record holds, the font stays within the sizes the dialog offers.
TEST(QtFontTest, AnyHeightGivesAFontOfAnOfferedSize) {
    const struct Case {
        int32_t height;
        int pixelSize; // of the characters, or of the cell to the nearest whole pixel size
    } cases[] = {
        {INT32_MIN, 27}, {-2000000000, 27}, {-100000, 27},    {-28, 27},       {-6, 7}, {-1, 7},
        {1, 7},          {100000, 27},      {2000000000, 27}, {INT32_MAX, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        LogFont record = kSystemReportFont;
        record.lfHeight = c.height;
        const QFont font = qFontFromLogFont(record);
        if (c.height < 0)
            EXPECT_EQ(font.pixelSize(), c.pixelSize);
        else
            EXPECT_NEAR(QFontMetricsF(font).height(), c.pixelSize, 1);
    }
}
