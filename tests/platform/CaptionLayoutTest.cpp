// Caption layout: long runs of blanks end lines, short ones stay, the rest wraps at blanks.
#include "platform/CaptionLayout.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"

#include <QFontMetrics>
#include <algorithm>
#include <gtest/gtest.h>

using platform::captionLines;
using platform::FontSpec;
using platform::makeFont;
using platform::toPixels;

namespace {


// Taken as points at 96 dpi, these sizes are whole pixel heights: 9 is 12, 8.25 is 11 and 9.75 is
// 13. Expected lines below hold for the widths these fonts give their letters, so another font or
// size can move a break.
const FontSpec Times9{"Times New Roman", 9};
const FontSpec Times825{"Times New Roman", 8.25};
const FontSpec Times975{"Times New Roman", 9.75};
const FontSpec Times975Bold{"Times New Roman", 9.75, true};
const FontSpec SansSerif825{"MS Sans Serif", 8.25};

// One caption with its exact lines. The width is in twips, as on the forms, and goes through
// toPixels before the layout sees it.
struct StatedLines {
    const char* name;
    QString caption;
    FontSpec font;
    int widthTwips;
    QStringList expected;
};

// Compares whole lists, so a stray empty line fails as surely as a wrong break.
TEST(CaptionLayout, GivesTheStatedLines)
{
    // The blanks decide most cases. Runs of 2 and 3 stay inside a line, while runs of 7 and more
    // end it and vanish. A run at the very start is kept as an indent, even one of 23 blanks. A
    // trailing run adds no empty line, and a caption without words gives no lines at all. A word
    // too wide for the label stands alone, uncut.
    const StatedLines cases[] = {
        {"About box title", platform::blanks(8) + "ORVALEN" + platform::blanks(12) + "Version 1.5 pour: Windows 9x" + platform::blanks(13) +
                                QString::fromUtf8("Réalisé par le groupe Torvane"),
         Times9, 2535, {"        ORVALEN", "Version 1.5 pour: Windows 9x", QString::fromUtf8("Réalisé par le groupe Torvane")}},
        {"About box group", platform::blanks(3) + "TORVANE" + platform::blanks(15) + "/ DX GROUP", Times825, 2055,
         {"   TORVANE", "/ DX GROUP"}},
        {"short runs stay", "Vous pouvez" + platform::blanks(2) + "les" + platform::blanks(3) + "voir", Times975, 6000,
         {"Vous pouvez  les   voir"}},
        {"trailing long run", "Abc" + platform::blanks(7), Times975, 6000, {"Abc"}},
        {"trailing blank", "Abc de" + platform::blanks(1), Times975, 6000, {"Abc de"}},
        {"word wider than the width", "a Supercalifragilistique b", Times975, 300,
         {"a", "Supercalifragilistique", "b"}},
        {"indent of a lone word", platform::blanks(23) + "Torvane /Dx Group", Times975Bold, 4455,
         {platform::blanks(23) + "Torvane /Dx Group"}},
        {"schematic button", platform::blanks(6) + "Retour au menu" + platform::blanks(20) + "principal", Times975, 1900,
         {platform::blanks(6) + "Retour au menu", "principal"}},
        {"empty", "", Times975, 6000, {}},
        {"only blanks", platform::blanks(9), Times975, 6000, {}},
    };
    for (const StatedLines& c : cases) {
        // The metrics must come from the case's own font, because a break depends on measured
        // pixels and not on a count of letters.
        const QFontMetrics metrics(makeFont(c.font));
        EXPECT_EQ(captionLines(c.caption, metrics, toPixels(c.widthTwips)), c.expected) << c.name;
    }
}

// A caption without expected lines: expectWrappedWithin checks the result by rule instead.
struct Paragraph {
    const char* name;
    QString caption;
    FontSpec font;
    int widthTwips;
};

// Every line fits (unless it is one word), lines come from the caption in order with only
// blanks between them, and no line could have taken the next word.
void expectWrappedWithin(const Paragraph& c, const QStringList& lines)
{
    const QFontMetrics metrics(makeFont(c.font));
    const int width = toPixels(c.widthTwips);
    // Offset in the caption just past the last matched line. It only moves forward, so a word that
    // occurs twice is matched in order.
    qsizetype at = 0;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        // An empty line would be found at any offset and pass the search below, so it is ruled out
        // first. A failed ASSERT leaves only this helper, and the caller goes on with its next
        // paragraph.
        ASSERT_FALSE(line.trimmed().isEmpty()) << c.name << " line " << n;
        EXPECT_FALSE(line.endsWith(QLatin1Char(' '))) << c.name << ": " << line.toStdString();
        // The first line is exempt because it may carry the caption's own indent.
        if (n > 0) {
            EXPECT_FALSE(line.startsWith(QLatin1Char(' '))) << c.name << ": " << line.toStdString();
        }
        // Trimmed first, so that an indented single word still counts as one word and may be wider
        // than the label.
        if (line.trimmed().contains(QLatin1Char(' '))) {
            EXPECT_LE(metrics.horizontalAdvance(line), width) << c.name << ": " << line.toStdString();
        }
        // A line that is not in the caption gives -1, which is below any offset. The ASSERT then
        // stops before the offset is used.
        const qsizetype found = c.caption.indexOf(line, at);
        ASSERT_GE(found, at) << c.name << ": " << line.toStdString();
        // Text skipped between two lines must be blanks, otherwise a word was lost.
        EXPECT_TRUE(c.caption.mid(at, found - at).trimmed().isEmpty()) << c.name << ": " << line.toStdString();
        at = found + line.size();
        // End of the run of blanks after this line; gapEnd - at is the length of that run.
        const qsizetype gapEnd = [&] {
            qsizetype end = at;
            while (end < c.caption.size() && c.caption.at(end) == QLatin1Char(' '))
                ++end;
            return end;
        }();
        // Only a run of up to 3 blanks is a wrap made for lack of room. From 4 on the run itself
        // ends the line, even if the next word would have fitted. The last line has no next word
        // to test.
        if (n + 1 < lines.size() && gapEnd - at < 4) {
            // Lines after the first do not start with a blank, so the first section is the whole
            // first word.
            const QString nextWord = lines[n + 1].section(QLatin1Char(' '), 0, 0);
            // The dropped blanks are put back before measuring: after a gap of 2, both count
            // towards the width that must be exceeded.
            EXPECT_GT(metrics.horizontalAdvance(line + c.caption.mid(at, gapEnd - at) + nextWord), width)
                << c.name << ": " << line.toStdString();
        }
    }
    // Catches words lost after the last line, and an empty result for a caption that has words.
    EXPECT_TRUE(c.caption.mid(at).trimmed().isEmpty()) << c.name;
}

// These captions are built before main runs, so platform::blanks has to work without a
// QApplication.
const QString Warning = "Attention !!!" + platform::blanks(13) +
                        QString::fromUtf8("Seule la réception est autorisée. Sous peine de ne plus être dans la légalitée.");
const QString PlugNote =
    QString::fromUtf8("Cette interface est prévue pour fonctionner en prise série DB-9 broches.") + platform::blanks(36) +
    QString::fromUtf8("Elle peut aussi être réalisée en prise série DB-25 broches.");
// Five long runs separate six items, hence the six lines expected at width 9495.
const QString PartsList =
    QString::fromUtf8("-Résitances: 3 résitances 1Khoms, 1 résistance 100Khoms, 1 résistance 22Khoms.") + platform::blanks(44) +
    "-Condensateurs: 4 condensateurs 100 nf" + platform::blanks(130) + "-Diodes: 3 diodes 1N4148" + platform::blanks(163) +
    QString::fromUtf8("-Circuit intégré: 1 ALI LM741 ou équivalent") + platform::blanks(123) +
    "-Transistor: 1 transistor 2N2222" + platform::blanks(153) + QString::fromUtf8("-Prise série 9 broches");
// Its only long run, of 47 blanks, comes before AUDIO REC; the single blanks before the slashes do
// not end a line.
const QString Legend =
    QString::fromUtf8("TX MIC=Entrée Tx du micro. ////AUDIO MIC=Entrée de la modulation du micro.////MASSE MIC=Masse du micro.") +
    platform::blanks(47) +
    QString::fromUtf8("AUDIO REC=Sortie de récection audio. ////MASSE REC=Masse pour la prise de réception.") + platform::blanks(1);
// Its runs of 3 and 2 blanks are both short, so every break in it comes from the width.
const QString ProgramsNote =
    "Il existe plusieurs logiciels de SSTV (ex:JVFAX,WIN95SSTV,etc...)" + platform::blanks(3) + "Vous pouvez" + platform::blanks(2) +
    QString::fromUtf8("les télécharger sur internet. ou mécrire pour me les demander en version shareware.");
const QString ConversionButton =
    platform::blanks(1) + QString::fromUtf8("Cliquer ici pour avoir la conversion de 9 à 25") + platform::blanks(16) + "broches";
// Long runs also fall inside a sentence here: the 20 blanks after "portée" end a line in the
// middle of the phrase.
const QString GroupParagraph =
    platform::blanks(11) + "Nous sommes un groupe de jeunes qui pratiquent le DX." + platform::blanks(44) + "Nous pratiquons aussi la SSTV." +
    platform::blanks(26) + QString::fromUtf8("Vous pouvez vous aussi pratiquer la SSTV et voici un plan à la portée") + platform::blanks(20) +
    QString::fromUtf8("de tous ce qui ont déja manier de fer à souder.") + platform::blanks(1);
const QString SchematicButton =
    QString::fromUtf8("Cliquer ici pour accéder au") + platform::blanks(13) + QString::fromUtf8("shéma de l'interface.");

TEST(CaptionLayout, WrapsParagraphsAtBlanksWithinTheWidth)
{
    // The last case squeezes the programs note into 600 twips, or 40 pixels at 15 twips each,
    // where many words must stand alone.
    const Paragraph cases[] = {
        {"warning", Warning, Times975, 1935},
        {"plug note", PlugNote, Times975, 2535},
        {"parts list", PartsList, Times975, 9495},
        {"legend", Legend, Times975, 11775},
        {"programs note", ProgramsNote, Times975, 2895},
        {"conversion button", ConversionButton, Times975, 1900},
        {"group paragraph", GroupParagraph, SansSerif825, 5055},
        {"schematic button", SchematicButton, Times975Bold, 2400},
        {"narrow", ProgramsNote, Times975, 600},
    };
    for (const Paragraph& c : cases)
        expectWrappedWithin(c, captionLines(c.caption, QFontMetrics(makeFont(c.font)), toPixels(c.widthTwips)));
}

// Adds what the general rules leave open: which words the long runs put at the start or end of a
// line.
TEST(CaptionLayout, LongRunsStartTheStatedLines)
{
    const auto lines = [](const QString& caption, int widthTwips) {
        return captionLines(caption, QFontMetrics(makeFont(Times975)), toPixels(widthTwips));
    };
    // value(0) gives an empty string for an empty list, so a failed layout is reported and not
    // read out of range.
    EXPECT_EQ(lines(Warning, 1935).value(0), "Attention !!!");

    const QStringList plug = lines(PlugNote, 2535);
    EXPECT_EQ(std::count_if(plug.begin(), plug.end(), [](const QString& line) { return line.startsWith("Elle "); }), 1);

    const QStringList parts = lines(PartsList, 9495);
    // Stops here on a wrong count, which also keeps last() below from reading an empty list.
    ASSERT_EQ(parts.size(), 6);
    for (const QString& item : parts)
        EXPECT_TRUE(item.startsWith(QLatin1Char('-'))) << item.toStdString();
    EXPECT_EQ(parts.last(), QString::fromUtf8("-Prise série 9 broches"));

    const QStringList legend = lines(Legend, 11775);
    // Both elements are indexed next, so a wrong count has to end the test.
    ASSERT_EQ(legend.size(), 2);
    EXPECT_TRUE(legend[0].endsWith("MASSE MIC=Masse du micro."));
    EXPECT_TRUE(legend[1].startsWith("AUDIO REC="));
    // Both lines end well inside the window, which cuts the label off at its right.
    const QFontMetrics metrics(makeFont(Times975));
    // The label is 11775 twips wide but starts at 120 in a window of 9945, which leaves 9825
    // twips, or 655 pixels, in view.
    for (const QString& line : legend)
        EXPECT_LT(metrics.horizontalAdvance(line), toPixels(9945 - 120));

    EXPECT_EQ(lines(ConversionButton, 1900).last(), "broches");
}

TEST(CaptionLayout, AccessKeysTakeNoWidth)
{
    const QFontMetrics metrics(makeFont(Times975));
    struct Case {
        QString caption;
        QString shown;   // the text the width is made for
        QStringList withMnemonics;
        QStringList plain;
    };
    // Each width is exactly that of the shown text. With mnemonics on, "&Ouvrir le fichier"
    // measures the same and stays whole. With them off the ampersand takes room too, and the last
    // word wraps. The returned lines keep their ampersands in both modes.
    const Case cases[] = {
        {"&Ouvrir le fichier", "Ouvrir le fichier", {"&Ouvrir le fichier"}, {"&Ouvrir le", "fichier"}},
        {"Pile && face ici", "Pile & face ici", {"Pile && face ici"}, {"Pile && face", "ici"}},
    };
    for (const Case& c : cases) {
        const int width = metrics.horizontalAdvance(c.shown);
        EXPECT_EQ(captionLines(c.caption, metrics, width, true), c.withMnemonics) << c.caption.toStdString();
        EXPECT_EQ(captionLines(c.caption, metrics, width, false), c.plain) << c.caption.toStdString();
    }
    // A single ampersand is dropped and a double one becomes one.
    EXPECT_EQ(platform::withoutMnemonics("&NEWS"), "NEWS");
    EXPECT_EQ(platform::withoutMnemonics("A && B"), "A & B");
}

}  // namespace
