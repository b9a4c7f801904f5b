#include "platform/Controls.h"

#include "platform/CaptionLayout.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <qdrawutil.h>

#include <functional>
#include <limits>

namespace platform {

namespace {

// The sunken 3-D border of picture boxes and of bordered images is this many pixels wide.
constexpr int PictureBorder = 2;

// The classic 3-D sunken border, with the picture unscaled from its inside top-left corner.
void drawSunkenPicture(QPainter& painter, const QRect& rect, const QPalette& palette, const QPixmap& picture)
{
    qDrawWinPanel(&painter, rect, palette, true);
    const QRect inside = rect.adjusted(PictureBorder, PictureBorder, -PictureBorder, -PictureBorder);
    painter.setClipRect(inside);
    painter.drawPixmap(inside.topLeft(), picture);
}

QStringList splitLines(const QString& text)
{
    return text.isEmpty() ? QStringList{} : text.split(QLatin1Char('\n'));
}

// A classic click: the left button pressed on the control and released over it; a release
// elsewhere cancels it. Qt gives a widget the second press of a double click as a double-click
// event: it is a press like the first, so a double click is two clicks and no more.
class ClickFilter : public QObject
{
public:
    ClickFilter(QWidget* control, std::function<void()> clicked)
        : QObject(control), control_(control), clicked_(std::move(clicked))
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // A disabled control (or one in a disabled frame) takes no click; Qt passes it on.
        if (watched != control_ || !control_->isEnabled()
            || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
                && type != QEvent::MouseButtonRelease))
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // Taken here, so that the container beneath does not report the same click.
        mouse->accept();
        if (type != QEvent::MouseButtonRelease) {
            pressed_ = true;
            return true;
        }
        // Qt sends the release to the control that took the press, wherever the pointer is.
        const bool click = pressed_ && control_->rect().contains(mouse->position().toPoint());
        pressed_ = false;
        if (click)
            clicked_();
        return true;
    }

private:
    QWidget* control_;
    std::function<void()> clicked_;
    bool pressed_ = false;
};

bool drawnOnSurface(const QWidget* control)
{
    return qobject_cast<const CaptionLabel*>(control) != nullptr || qobject_cast<const ImageControl*>(control) != nullptr;
}

// Labels and images are drawn on their container's surface, beneath every other control: each goes
// under the lowest sibling that is neither, and so stays above the labels and images made before
// it. Controls made after it lie above it anyway.
void stackOnSurface(QWidget* control)
{
    for (QObject* child : control->parentWidget()->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling != nullptr && sibling != control && !sibling->isWindow() && !drawnOnSurface(sibling)) {
            control->stackUnder(sibling);
            return;
        }
    }
}

}  // namespace

void place(QWidget* widget, const Twips& rect)
{
    widget->setGeometry(toPixels(rect));
}

CaptionLabel::CaptionLabel(QWidget* parent, const QString& caption, const Twips& rect,
                           const FontSpec& font, const LabelStyle& style)
    : QLabel(parent), caption_(caption), style_(style)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setFocusPolicy(Qt::NoFocus);
    const bool vertical = (style.alignment & Qt::AlignVertical_Mask) != 0;
    setAlignment(vertical ? style.alignment : style.alignment | Qt::AlignTop);

    QPalette colours = palette();
    if (style.foreground)
        colours.setColor(QPalette::WindowText, bgrColor(*style.foreground));
    if (style.background && !style.transparent)
        colours.setColor(QPalette::Window, bgrColor(*style.background));
    setPalette(colours);
    setAutoFillBackground(!style.transparent);

    if (style.border) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    }
    setIndent(0);   // the text starts right inside the border, as it is laid out

    setFont(makeFont(font));
    place(this, rect);
    stackOnSurface(this);
    new ClickFilter(this, [this] { emit clicked(); });
    relayout();
}

QStringList CaptionLabel::shownLines() const
{
    return splitLines(text());
}

void CaptionLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        relayout();
}

void CaptionLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    relayout();
}

void CaptionLabel::relayout()
{
    // Resizing to the text below comes back here through resizeEvent.
    if (layingOut_)
        return;
    layingOut_ = true;
    // A label that sizes itself keeps its text on one line, apart from the long runs of blanks.
    const int width = style_.autoSize ? std::numeric_limits<int>::max() : contentsRect().width();
    setText(captionLines(caption_, fontMetrics(), width).join(QLatin1Char('\n')));
    if (style_.autoSize)
        resize(sizeHint());
    layingOut_ = false;
}

CaptionButton::CaptionButton(QWidget* parent, const QString& caption, const Twips& rect,
                             const std::optional<FontSpec>& font)
    : QPushButton(parent), caption_(caption)
{
    // Outside a dialog a push button presses on Space only; this makes Enter press it too.
    setAutoDefault(true);
    setFocusPolicy(Qt::StrongFocus);
    if (font)
        setFont(makeFont(*font));
    place(this, rect);
    relayout();
}

QStringList CaptionButton::shownLines() const
{
    QStringList lines = splitLines(text());
    for (QString& line : lines)
        line = withoutMnemonics(line);
    return lines;
}

void CaptionButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        relayout();
}

void CaptionButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    relayout();
}

void CaptionButton::relayout()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = rect();
    const int width = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    setText(captionLines(caption_, fontMetrics(), width, true).join(QLatin1Char('\n')));
}

Frame::Frame(QWidget* parent, const QString& caption, const Twips& rect,
             const std::optional<FontSpec>& font)
    : QGroupBox(caption, parent)
{
    // A frame paints its face: a label beneath it does not show through.
    setAutoFillBackground(true);
    if (font)
        setFont(makeFont(*font));
    place(this, rect);
    new ClickFilter(this, [this] { emit clicked(); });
}

PictureBox::PictureBox(QWidget* parent, const Twips& rect, const QPixmap& picture)
    : QWidget(parent), picture_(picture)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    place(this, rect);
    new ClickFilter(this, [this] { emit clicked(); });
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawSunkenPicture(painter, rect(), palette(), picture_);
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    // Keys do nothing here, and must not reach the window either; Tab still moves the focus.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

ImageControl::ImageControl(QWidget* parent, const Twips& rect, const QPixmap& picture,
                           bool singleBorder)
    : QWidget(parent), picture_(picture), border_(singleBorder)
{
    setFocusPolicy(Qt::NoFocus);
    // An image handles no click, and a click on it is not one on the container beneath.
    setAttribute(Qt::WA_NoMousePropagation);
    place(this, rect);
    stackOnSurface(this);
}

void ImageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (border_)
        drawSunkenPicture(painter, rect(), palette(), picture_);
    else
        painter.drawPixmap(0, 0, picture_);
}

Timer::Timer(QObject* parent) : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setInterval(int milliseconds)
{
    interval_ = milliseconds;
    // A QTimer started at 0 ms would tick at once: interval 0 means no ticks at all.
    if (milliseconds <= 0)
        timer_.stop();
    else
        timer_.start(milliseconds);
}

}  // namespace platform
