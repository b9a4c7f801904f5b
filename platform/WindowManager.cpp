#include "platform/WindowManager.h"

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <xcb/xcb.h>

namespace platform {
namespace {

struct X11Window {
    xcb_connection_t* connection;
    xcb_window_t id;
};

std::optional<X11Window> x11Window(QWidget* window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return std::nullopt;
    return X11Window{x11->connection(), static_cast<xcb_window_t>(window->winId())};
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr std::uint32_t MotifFunctionsFlag = 1;
constexpr std::uint32_t MotifDecorationsFlag = 2;
constexpr std::uint32_t MotifCloseFunction = 32;

}  // namespace

void keepOutOfTaskbar(QWidget* window)
{
    const std::optional<X11Window> x11 = x11Window(window);
    if (!x11)
        return;
    const xcb_atom_t state = atom(x11->connection, "_NET_WM_STATE");
    const std::array<xcb_atom_t, 2> skip{atom(x11->connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                         atom(x11->connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(x11->connection, XCB_PROP_MODE_REPLACE, x11->id, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(skip.size()), skip.data());
    xcb_flush(x11->connection);
}

void keepInPlace(QWidget* window)
{
    const std::optional<X11Window> x11 = x11Window(window);
    if (!x11)
        return;
    const xcb_atom_t hints = atom(x11->connection, "_MOTIF_WM_HINTS");
    const std::array<std::uint32_t, 5> closeOnly{MotifFunctionsFlag | MotifDecorationsFlag, MotifCloseFunction, 0, 0, 0};
    xcb_change_property(x11->connection, XCB_PROP_MODE_REPLACE, x11->id, hints, hints, 32,
                        static_cast<std::uint32_t>(closeOnly.size()), closeOnly.data());
    xcb_flush(x11->connection);
}

}  // namespace platform
