#pragma once
// The text box: single-line (on QLineEdit) or multi-line (on QPlainTextEdit), behind one interface.
//
// - text() is the stored text, exact: breaks typed into a multi-line box are CR LF, and a text set
//   by the program comes back as it was set (no blank put in place of U+00A0, no break rewritten).
// - The typing limit applies to typing only: the program may set a longer text, which is shown
//   whole; the user may shorten it but never make it longer than the limit. In a multi-line box a
//   break counts as two characters.
// - changed() is emitted once for every change of the text, typed or set by the program; setting
//   the text it already holds is no change.
// - gotFocus() is emitted when the box receives the focus.
// - Enter in a multi-line box types a break; Tab moves the focus in both kinds.
// - The editor's sunken frame and white field cover the box's whole rectangle; a single-line box
//   shows its text centred from top to bottom.
#include "platform/Fonts.h"
#include "platform/Geometry.h"

#include <QString>
#include <QWidget>

namespace platform {

struct TextBoxSpec {
    Twips rect;
    int maxLength = 0;   // 0: no typing limit
    bool multiLine = false;
    bool verticalScrollBar = false;   // multi-line only
};

class TextBox : public QWidget
{
    Q_OBJECT

public:
    TextBox(QWidget* parent, const TextBoxSpec& stored, const FontSpec& font);

    QString text() const;
    void setText(const QString& text);

    // Selection in characters of text() (a stored break counts two).
    void setSelection(int start, int length);
    QString selectedText() const;

    int maxLength() const { return spec_.maxLength; }
    bool isMultiLine() const { return spec_.multiLine; }
    bool hasVerticalScrollBar() const;

    // The widget that takes the focus and the keys (for tab orders and key events).
    QWidget* editor() const;

signals:
    void changed();
    void gotFocus();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitEditor();

    class LineEditor;
    class AreaEditor;

    TextBoxSpec spec_;
    LineEditor* line_ = nullptr;
    AreaEditor* area_ = nullptr;
};

}  // namespace platform
