#pragma once
// Windows of the program: one instance per window name, created from stored settings.
// show() creates a window that is not loaded, runs its Load and shows it; a loaded one is only
// brought to the front and activated. unload() destroys it with its state (the close box unloads
// too). A window counts as loaded from its creation, before its Load has finished.
#include "platform/Fonts.h"
#include "platform/Geometry.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

class QMenuBar;

namespace platform {

enum class Border { None, FixedSingle, FixedDialog, Sizable };

struct WindowSpec {
    QString caption;
    Twips client;   // the client area (below the title bar and the menu bar), on the screen
    Border border = Border::FixedDialog;
    bool closeBox = true;
    bool minButton = false;
    bool maxButton = false;
    bool taskbarButton = true;
    std::optional<std::uint32_t> background{};   // &H00BBGGRR&
    std::optional<FontSpec> font{};
    QString icon{};   // Qt resource path such as ":/icons/logbook.ico"; empty for none
};

class Window : public QWidget
{
    Q_OBJECT

public:
    Window(const QString& name, const WindowSpec& stored);
    ~Window() override;

    const QString& windowName() const { return name_; }
    const WindowSpec& storedSettings() const { return spec_; }

    // Controls are placed on the client area, in twips from its top-left corner.
    QWidget* client() const { return client_; }
    // The window's menu bar, made on first use; the client area stays at its stored place below it.
    QMenuBar* menuBar();
    bool hasMenuBar() const { return menuBar_ != nullptr; }

    // The Load handler; run by windows::show() right after creation.
    virtual void load() {}

    // Shows the window modeless at its stored place (Form1's Load shows itself before asking).
    void showModeless();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyStoredGeometry();

    QString name_;
    WindowSpec spec_;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
};

namespace windows {

using Factory = std::function<Window*()>;

void registerWindow(const QString& name, Factory factory);

// Not loaded: create, run Load, show. Loaded: bring to the front and activate.
Window* show(const QString& name);
// Hide at once, drop from the registry, delete later (never under its own running handler).
void unload(const QString& name);
void unload(Window* window);
bool isLoaded(const QString& name);
Window* find(const QString& name);
QStringList loadedNames();
// Ending at once: every window goes, no unload handling runs.
void unloadAll();

// For the development renderer: every registered name, and a window made from its stored
// settings without running its Load or entering the registry.
QStringList registeredNames();
Window* createDetached(const QString& name);

}  // namespace windows
}  // namespace platform
