#include "platform/CaptionLayout.h"

namespace platform {

namespace {

// A run of this many blanks or more (after the first word) starts a new line.
constexpr int LineBreakRun = 4;

int runOfBlanks(const QString& text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && text.at(end) == QLatin1Char(' '))
        ++end;
    return static_cast<int>(end - from);
}

// Splits the caption at its long runs of blanks; the runs themselves are dropped, leading
// blanks stay at the start of the first paragraph and trailing blanks are dropped.
QStringList paragraphs(const QString& caption)
{
    QStringList result;
    const qsizetype indent = runOfBlanks(caption, 0);
    QString current = caption.left(indent);
    qsizetype i = indent;
    while (i < caption.size()) {
        if (caption.at(i) != QLatin1Char(' ')) {
            current += caption.at(i++);
            continue;
        }
        const int run = runOfBlanks(caption, i);
        i += run;
        if (i == caption.size())
            break;
        if (run >= LineBreakRun) {
            result << current;
            current.clear();
        } else {
            current += blanks(run);
        }
    }
    if (!current.trimmed().isEmpty())
        result << current;
    return result;
}

struct Word {
    QString gap;   // the short run of blanks before the word (or the indent of the first word)
    QString text;
};

QList<Word> words(const QString& paragraph)
{
    QList<Word> result;
    qsizetype i = 0;
    while (i < paragraph.size()) {
        Word word;
        const int run = runOfBlanks(paragraph, i);
        word.gap = paragraph.mid(i, run);
        i += run;
        const qsizetype start = i;
        while (i < paragraph.size() && paragraph.at(i) != QLatin1Char(' '))
            ++i;
        word.text = paragraph.mid(start, i - start);
        result << word;
    }
    return result;
}

}  // namespace

QString withoutMnemonics(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

QStringList captionLines(const QString& caption, const QFontMetrics& metrics, int widthPixels,
                         bool mnemonics)
{
    const auto width = [&](const QString& line) {
        return metrics.horizontalAdvance(mnemonics ? withoutMnemonics(line) : line);
    };
    QStringList lines;
    for (const QString& paragraph : paragraphs(caption)) {
        QString line;
        for (const Word& word : words(paragraph)) {
            if (line.isEmpty()) {
                line = word.gap + word.text;   // the indent stays; a later line starts bare
                continue;
            }
            const QString longer = line + word.gap + word.text;
            if (width(longer) <= widthPixels) {
                line = longer;
            } else {
                lines << line;
                line = word.text;
            }
        }
        lines << line;
    }
    return lines;
}

}  // namespace platform
