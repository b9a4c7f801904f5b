#include "platform/Windows.h"

#include "platform/EndCheck.h"
#include "platform/Errors.h"
#include "platform/Program.h"
#include "platform/WindowManager.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMap>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QResizeEvent>

namespace platform {
namespace {

struct Registry {
    QMap<QString, windows::Factory> factories;
    // A QPointer turns null when its window is destroyed, so an entry can be empty but never
    // dangles.
    QMap<QString, QPointer<Window>> loaded;
};

// Built on the first call, so registration works even from another file's static initialisers.
Registry& registry()
{
    static Registry instance;
    return instance;
}

// Drops the entry of window, if it is the loaded one of its name.
void forget(const Window* window)
{
    // A window from createDetached(), or an unloaded one awaiting deletion, can share its name
    // with the loaded one; comparing pointers keeps its destructor from erasing the other's entry.
    auto& loaded = registry().loaded;
    const auto entry = loaded.find(window->windowName());
    if (entry != loaded.end() && (entry.value() == window || entry.value().isNull()))
        loaded.erase(entry);
}

Qt::WindowFlags flagsFor(const WindowSpec& stored)
{
    if (stored.border == Border::None)
        return Qt::Window | Qt::FramelessWindowHint;
    // CustomizeWindowHint switches off the default title bar hints, so just the buttons added
    // below are asked for.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (stored.closeBox)
        flags |= Qt::WindowCloseButtonHint;
    if (stored.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (stored.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// Calls back when actions come and go on the menu bar, so the window can make room for it.
class MenuBarWatcher : public QObject {
public:
    MenuBarWatcher(QObject* parent, std::function<void()> changed) : QObject(parent), changed_(std::move(changed)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The watcher is the context of the queued call: if it is destroyed with its menu bar, a
        // pending call is dropped.
        if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved
            || event->type() == QEvent::ActionChanged)
            // The menu bar takes the action in after its filters: measure it then.
            QMetaObject::invokeMethod(this, changed_, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> changed_;
};

}  // namespace

Window::Window(const QString& name, const WindowSpec& stored) : QWidget(nullptr), name_(name), spec_(stored)
{
    setWindowFlags(flagsFor(spec_));
    setWindowTitle(spec_.caption);
    if (!spec_.icon.isEmpty())
        setWindowIcon(QIcon(spec_.icon));
    if (spec_.background) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, bgrColor(*spec_.background));
        setPalette(colours);
    }
    setAutoFillBackground(true);
    if (spec_.font)
        setFont(makeFont(*spec_.font));

    // Must exist before applyStoredGeometry(), which uses it unconditionally.
    client_ = new QWidget(this);
    applyStoredGeometry();
}

Window::~Window()
{
    forget(this);
}

QMenuBar* Window::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        // Keeps the bar inside the window, where its height is part of the layout.
        menuBar_->setNativeMenuBar(false);
        // Until shown, the window follows its menu bar's height; later the user's place holds.
        menuBar_->installEventFilter(new MenuBarWatcher(menuBar_, [this] {
            if (!isVisible())
                applyStoredGeometry();
        }));
        applyStoredGeometry();
    }
    return menuBar_;
}

void Window::showModeless()
{
    if (isVisible()) {
        raise();
    } else {
        applyStoredGeometry();
        if (!spec_.taskbarButton)
            keepOutOfTaskbar(this);
        if (spec_.border == Border::None)
            keepInPlace(this);
        show();
    }
    activateWindow();
}

void Window::applyStoredGeometry()
{
    const QRect client = toPixels(spec_.client);
    // As Qt's layouts size a menu bar: its height for the window's width.
    const int menuHeight = menuBar_ ? menuBar_->heightForWidth(client.width()) : 0;
    // The window grows upwards, so the client area stays put on the screen. With a client top of
    // 141, a height of 394 and a menu bar of 22, the window starts at 119 and is 416 high.
    const QRect outer(client.left(), client.top() - menuHeight, client.width(), client.height() + menuHeight);
    // The size limits come before setGeometry(), which is bound by them: a fixed size from before
    // the menu bar would hold back the new height.
    if (spec_.border == Border::Sizable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(outer.size());
    }
    setGeometry(outer);
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), menuHeight);
    // The client area keeps its stored size whatever the window's size: controls never move.
    client_->setGeometry(0, menuHeight, client.width(), client.height());
}

void Window::closeEvent(QCloseEvent* event)
{
    // An accepted close would make Qt hide the window itself; unload() does the hiding here, along
    // with the rest.
    event->ignore();
    runGuarded([this] { windows::unload(this); });
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), menuBar_->height());
}

namespace windows {

void registerWindow(const QString& name, Factory factory)
{
    registry().factories.insert(name, std::move(factory));
}

Window* show(const QString& name)
{
    if (Window* window = find(name)) {
        // Clears the minimized bit alone, so a window that was also maximized comes back
        // maximized.
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->showModeless();
        return window;
    }
    const Factory factory = registry().factories.value(name);
    if (!factory)
        throw Error(ErrorCode::Internal, QStringLiteral("fenêtre inconnue : %1").arg(name));
    Window* window = factory();
    // Loaded from here on, before its Load has finished.
    registry().loaded.insert(name, window);
    window->load();
    // Load may have unloaded its own window, or even loaded another under the name. Only the
    // pointers are compared, and the caller gets null.
    if (find(name) != window)
        return nullptr;
    if (!window->isVisible())
        window->showModeless();
    return window;
}

void unload(Window* window)
{
    if (!window)
        return;
    window->hide();
    // The name is free at once: a show() later in the same handler calls the factory again while
    // the old window awaits deletion.
    forget(window);
    window->deleteLater();
    scheduleEndCheck();
}

void unload(const QString& name)
{
    unload(find(name));
}

bool isLoaded(const QString& name)
{
    return find(name) != nullptr;
}

Window* find(const QString& name)
{
    // A missing name and a destroyed window both give null.
    return registry().loaded.value(name).data();
}

QStringList loadedNames()
{
    QStringList names;
    for (auto entry = registry().loaded.cbegin(); entry != registry().loaded.cend(); ++entry) {
        if (!entry.value().isNull())
            names.append(entry.key());
    }
    return names;
}

void unloadAll()
{
    // Voids a check already queued, so this end is not reported a second time as NoWindowLeft.
    dropQueuedEndCheck();
    // The registry is emptied before any window is hidden, so code that runs during the loop finds
    // nothing loaded.
    const QMap<QString, QPointer<Window>> loaded = std::exchange(registry().loaded, {});
    for (const QPointer<Window>& window : loaded) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
}

QStringList registeredNames()
{
    return registry().factories.keys();
}

Window* createDetached(const QString& name)
{
    // An unknown name gives null here, where show() throws. Nothing in the registry tracks the new
    // window, so the caller has to delete it.
    const Factory factory = registry().factories.value(name);
    return factory ? factory() : nullptr;
}

}  // namespace windows
}  // namespace platform
