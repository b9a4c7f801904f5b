/*
 * Builds a modal question box whose size follows from its prompt. The prompt is measured first,
 * then broken into lines at the width found, and the layout locks the window to its contents. The
 * buttons end in accept or reject, so the caller learns the choice from the dialog's result;
 * text() returns what the line holds either way.
 */
#include "platform/InputDialog.h"

#include "platform/CaptionLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {
namespace {

// The prompt is as wide as its widest forced line (a long run of blanks ends one), within bounds,
// so a prompt laid out in parts shows each part on a line of its own.
constexpr int MinPromptWidth = 260;
constexpr int MaxPromptWidth = 640;
constexpr int ButtonWidth = 75;

int promptWidth(const QString& prompt, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QString& line : captionLines(prompt, metrics, MaxPromptWidth))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The spare pixel leaves room beyond the widest line: 300 gives 301, while 100 is raised to
    // 260.
    return std::clamp(widest + 1, MinPromptWidth, MaxPromptWidth);
}

QPushButton* makeButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedWidth(ButtonWidth);
    return button;
}

}  // namespace

InputDialog::InputDialog(const QString& prompt, const QString& title)
{
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);

    prompt_ = new QLabel(this);
    // Keeps a prompt containing angle brackets from being read as markup.
    prompt_->setTextFormat(Qt::PlainText);
    prompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int width = promptWidth(prompt, prompt_->fontMetrics());
    prompt_->setFixedWidth(width);
    // The label does not wrap by itself, so the line breaks shown are exactly those joined here.
    prompt_->setText(captionLines(prompt, prompt_->fontMetrics(), width).join(QLatin1Char('\n')));

    QPushButton* ok = makeButton(QStringLiteral("OK"), this);
    QPushButton* cancel = makeButton(QStringLiteral("Annuler"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    line_ = new QLineEdit(this);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(prompt_, 0, Qt::AlignTop);
    top->addStretch();
    top->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addSpacing(12);
    layout->addWidget(line_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // OK was created first and comes first in the tab order; without this, typing would not start
    // in the line.
    line_->setFocus();
}

QString InputDialog::text() const
{
    return line_->text();
}

}  // namespace platform
