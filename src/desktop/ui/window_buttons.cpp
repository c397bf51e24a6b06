// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/window_buttons.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QWidget>

#if DISCMIND_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <cstdint>
#include <cstring>

namespace dm {
namespace {

#if DISCMIND_HAVE_XCB
// The Motif window-manager hints: flags, functions, decorations, input
// mode, status.
constexpr uint32_t kHintsFunctions = 1u << 0;
// Together with the functions bit, this marks which of the later fields the window manager should
// heed.
constexpr uint32_t kHintsDecorations = 1u << 1;
constexpr uint32_t kFuncMove = 1u << 2;
constexpr uint32_t kFuncClose = 1u << 5;
constexpr uint32_t kDecorBorder = 1u << 1;
constexpr uint32_t kDecorTitle = 1u << 3;
constexpr uint32_t kDecorMenu = 1u << 4;

// Does nothing when the program does not run on X11 or has no connection, so callers need not
// check the platform.
void WriteMotifHints(WId window, TitleButtons buttons) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    static const char kName[] = "_MOTIF_WM_HINTS";
    // Asks the server for the atom, creating it if needed, and waits for the reply, which the
    // caller owns and frees at the end.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(kName)), kName), nullptr);
    if (!atom)
        return;
    const bool close = buttons == TitleButtons::CloseOnly;
    // For None the five words are 3, 4, 10, 0, 0: both fields valid, move only, border and title.
    // CloseOnly adds 32 and 16, giving 3, 36, 26, 0, 0.
    const uint32_t hints[5] = {kHintsFunctions | kHintsDecorations, kFuncMove | (close ? kFuncClose : 0u),
                               kDecorBorder | kDecorTitle | (close ? kDecorMenu : 0u), 0, 0};
    // Replaces the whole property with five 32-bit items; the atom serves as both the property's
    // name and its type.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window), atom->atom, atom->atom, 32, 5, hints);
    // Sends the buffered request now instead of when something else next flushes the connection.
    xcb_flush(c);
    std::free(atom);
}
#endif

// Qt writes its own hints whenever it makes the native window (which it
// may make anew on a later show), so ours are written as each native
// window is first exposed; window managers read the change.
class TitleButtonsKeeper : public QObject {
public:
    // The widget is also the QObject parent, so the keeper dies with it and the plain m_widget
    // pointer stays valid for the keeper's life.
    TitleButtonsKeeper(QWidget* w, TitleButtons buttons) : QObject(w), m_widget(w), m_buttons(buttons) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
#if DISCMIND_HAVE_XCB
        if (watched == m_widget && event->type() == QEvent::Show) {
            // The window's filter is installed once for each native window; a new handle differs
            // from m_window and gets its own.
            if (QWindow* handle = m_widget->windowHandle(); handle && handle != m_window) {
                m_window = handle;
                handle->installEventFilter(this);
            }
            WriteMotifHints(m_widget->winId(), m_buttons);
        } else if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed()) {
            WriteMotifHints(m_window->winId(), m_buttons);
        }
#else
        (void)watched;
        (void)event;
#endif
        // Only watches: returning false lets each event go on to its receiver.
        return false;
    }

private:
    QWidget* m_widget;
    // Becomes null when Qt destroys the native window, so a new one at the same address is not
    // taken for the old.
    QPointer<QWindow> m_window;
    TitleButtons m_buttons;
};

} // namespace

void SetTitleButtons(QWidget* dialog, TitleButtons buttons) {
    // CustomizeWindowHint turns off the default title-bar buttons, so just the hints listed here
    // apply.
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (buttons == TitleButtons::CloseOnly)
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    // Changing the flags hides a visible widget, so call this before the dialog is shown.
    dialog->setWindowFlags(flags);
    // Each call adds a keeper and removes none, so call it once per dialog: with two, both would
    // write their hints.
    dialog->installEventFilter(new TitleButtonsKeeper(dialog, buttons));
}

} // namespace dm
