#include "platform/TextBox.h"

#include "platform/Controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QResizeEvent>
#include <algorithm>

namespace platform {

namespace {

constexpr int LineEditLimit = 32767;   // QLineEdit's own ceiling
const QString StoredBreak = QStringLiteral("\r\n");
constexpr int BreakLength = 2;   // a break counts CR and LF against the typing limit

// The document keeps a break as a block separator; the stored text keeps it as CR LF.
QString storedFromDocument(QString raw)
{
    raw.replace(QChar::ParagraphSeparator, StoredBreak);
    raw.replace(QChar::LineSeparator, StoredBreak);
    return raw;
}

// Characters of the stored text that a document text stands for (a break is two).
int storedLength(const QString& documentText)
{
    const auto breaks = documentText.count(QChar::ParagraphSeparator)
                        + documentText.count(QChar::LineSeparator) + documentText.count(QLatin1Char('\n'));
    return static_cast<int>(documentText.size() + breaks);
}

}  // namespace

class TextBox::LineEditor : public QLineEdit
{
public:
    LineEditor(TextBox* owner, int limit) : QLineEdit(owner), owner_(owner), limit_(limit > 0 ? limit : LineEditLimit)
    {
        applyLimit();
        connect(this, &QLineEdit::textChanged, owner, &TextBox::changed);
        connect(this, &QLineEdit::textEdited, this, [this] { applyLimit(); });
    }

    // maxLength would cut a longer text set by the program: the ceiling is raised to hold it and
    // comes down again as the user shortens it.
    void setStoredText(const QString& text)
    {
        setMaxLength(LineEditLimit);
        setText(text);
        applyLimit();
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        emit owner_->gotFocus();
    }

private:
    // QLineEdit::setMaxLength sets the text again, which puts the caret at the end: only change
    // the ceiling when it moves, and keep the caret where the user left it.
    void applyLimit()
    {
        const int ceiling = std::max(limit_, static_cast<int>(text().size()));
        if (maxLength() == ceiling)
            return;
        const int caret = cursorPosition();
        setMaxLength(ceiling);
        setCursorPosition(caret);
    }

    TextBox* owner_;
    int limit_;
};

class TextBox::AreaEditor : public QPlainTextEdit
{
public:
    AreaEditor(TextBox* owner, const TextBoxSpec& stored) : QPlainTextEdit(owner), owner_(owner), limit_(stored.maxLength)
    {
        setTabChangesFocus(true);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(stored.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        connect(document(), &QTextDocument::contentsChanged, this, [this] { takeTypedText(); });
    }

    const QString& storedText() const { return stored_; }

    void setStoredText(const QString& text)
    {
        if (text == stored_)
            return;
        QString shown = text;
        shown.replace(StoredBreak, QStringLiteral("\n"));
        settingText_ = true;
        setPlainText(shown);
        settingText_ = false;
        stored_ = text;
        emit owner_->changed();
    }

    // Position in the document of a position in the stored text.
    int documentPosition(int storedPosition) const
    {
        int position = 0;
        for (int i = 0; i < storedPosition && i < stored_.size(); ++i) {
            if (stored_.at(i) == QLatin1Char('\r') && i + 1 < stored_.size() && stored_.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++position;
        }
        return position;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (fits(BreakLength))
                insertPlainText(QStringLiteral("\n"));
            event->accept();
            return;
        }
        const QString typed = event->text();
        const bool typesText = !typed.isEmpty() && typed.at(0).isPrint()
                               && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        if (typesText && !fits(static_cast<int>(typed.size()))) {
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    // Pasted or dropped text: as much of it as the typing limit lets in.
    void insertFromMimeData(const QMimeData* source) override
    {
        QString text = source->text();
        text.replace(StoredBreak, QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        int take = 0;
        int length = 0;
        while (take < text.size()) {
            const int next = text.at(take) == QLatin1Char('\n') ? BreakLength : 1;
            if (!fits(length + next))
                break;
            length += next;
            ++take;
        }
        if (take > 0)
            insertPlainText(text.left(take));
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QPlainTextEdit::focusInEvent(event);
        emit owner_->gotFocus();
    }

private:
    // Whether inserting `added` stored characters in place of the selection keeps within the
    // limit, or at least does not make a longer stored text grow.
    bool fits(int added) const
    {
        if (limit_ <= 0)
            return true;
        const int current = static_cast<int>(stored_.size());
        const int after = current - storedLength(textCursor().selectedText()) + added;
        return after <= limit_ || after <= current;
    }

    void takeTypedText()
    {
        if (settingText_)
            return;
        const QString now = storedFromDocument(document()->toRawText());
        if (now == stored_)
            return;
        stored_ = now;
        emit owner_->changed();
    }

    TextBox* owner_;
    int limit_;
    QString stored_;
    bool settingText_ = false;
};

TextBox::TextBox(QWidget* parent, const TextBoxSpec& stored, const FontSpec& font) : QWidget(parent), spec_(stored)
{
    setFont(makeFont(font));
    QWidget* editorWidget = nullptr;
    if (stored.multiLine) {
        area_ = new AreaEditor(this, stored);
        editorWidget = area_;
    } else {
        line_ = new LineEditor(this, stored.maxLength);
        editorWidget = line_;
    }
    setFocusProxy(editorWidget);
    place(this, stored.rect);
    fitEditor();
}

// The editor's frame and field cover the whole box, whatever the editor's own size hint (a layout
// would keep a line edit at its natural height, centred), and from creation on, shown or not.
void TextBox::fitEditor()
{
    editor()->setGeometry(rect());
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitEditor();
}

QString TextBox::text() const
{
    return area_ ? area_->storedText() : line_->text();
}

void TextBox::setText(const QString& text)
{
    if (area_)
        area_->setStoredText(text);
    else
        line_->setStoredText(text);
}

void TextBox::setSelection(int start, int length)
{
    if (line_) {
        line_->setSelection(start, length);
        return;
    }
    QTextCursor cursor = area_->textCursor();
    cursor.setPosition(area_->documentPosition(start));
    cursor.setPosition(area_->documentPosition(start + length), QTextCursor::KeepAnchor);
    area_->setTextCursor(cursor);
}

QString TextBox::selectedText() const
{
    if (line_)
        return line_->selectedText();
    return storedFromDocument(area_->textCursor().selectedText());
}

bool TextBox::hasVerticalScrollBar() const
{
    return area_ && area_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

QWidget* TextBox::editor() const
{
    return area_ ? static_cast<QWidget*>(area_) : static_cast<QWidget*>(line_);
}

}  // namespace platform
