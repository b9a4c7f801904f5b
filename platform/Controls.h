#pragma once
// The standard controls of the windows, placed in twips within their container.
// Labels and buttons lay out their captions with captionLines() and keep the exact caption text.
// Labels and images are drawn on their container's surface: they lie beneath its other controls.
// Labels, frames and picture boxes emit clicked() when the left button, pressed on the control,
// is released over it.
#include "platform/Fonts.h"
#include "platform/Geometry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>

namespace platform {

// Puts a widget at a place and size given in twips.
void place(QWidget* widget, const Twips& rect);

struct LabelStyle {
    std::optional<std::uint32_t> foreground;   // &H00BBGGRR&; the style's text colour when empty
    std::optional<std::uint32_t> background;   // only when opaque
    bool transparent = false;
    bool border = false;                       // fixed single border
    Qt::Alignment alignment = Qt::AlignLeft;
    bool autoSize = false;                     // sizes itself to its text from its top-left corner
};

class CaptionLabel : public QLabel
{
    Q_OBJECT

public:
    CaptionLabel(QWidget* parent, const QString& caption, const Twips& rect, const FontSpec& font,
                 const LabelStyle& style = {});
    // The exact caption, blanks included.
    const QString& caption() const { return caption_; }
    // The lines as shown.
    QStringList shownLines() const;

signals:
    void clicked();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    QString caption_;
    LabelStyle style_;
    bool layingOut_ = false;
};

class CaptionButton : public QPushButton
{
    Q_OBJECT

public:
    // std::nullopt font: the container's.
    CaptionButton(QWidget* parent, const QString& caption, const Twips& rect,
                  const std::optional<FontSpec>& font = std::nullopt);
    const QString& caption() const { return caption_; }
    QStringList shownLines() const;   // without the access-key ampersand

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    QString caption_;
};

// A frame: a line around its controls with its caption in the top edge; a click on it (not on a
// control inside it) emits clicked(). Disabling it makes every control inside unusable.
class Frame : public QGroupBox
{
    Q_OBJECT

public:
    Frame(QWidget* parent, const QString& caption, const Twips& rect,
          const std::optional<FontSpec>& font = std::nullopt);

signals:
    void clicked();
};

// A picture box: a bitmap drawn unscaled from its top-left corner inside the default sunken
// border; it takes the focus (keys do nothing) and reports clicks.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    PictureBox(QWidget* parent, const Twips& rect, const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
};

// An image control: a bitmap drawn unscaled on its container's surface, no focus.
class ImageControl : public QWidget
{
    Q_OBJECT

public:
    // With a single border the picture sits inside the same 2-pixel sunken border as a picture box.
    ImageControl(QWidget* parent, const Twips& rect, const QPixmap& picture, bool singleBorder);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    bool border_;
};

// The classic timer: interval 0 does not tick; setting a positive interval starts the count.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject* parent);
    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    bool isTicking() const { return timer_.isActive(); }

signals:
    void tick();

private:
    QTimer timer_;
    int interval_ = 0;
};

}  // namespace platform
