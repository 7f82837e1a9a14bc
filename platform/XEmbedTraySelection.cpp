/*
 * Finds the X11 window that owns the tray selection and follows its changes. The constructor
 * resolves the selection's atom, subscribes to XFixes notices, reads the current owner and
 * installs the native event filter; from then on the filter alone updates the stored owner and
 * emits ownerChanged. Without an X11 connection or XFixes the object stays inert with owner 0.
 */
#include "platform/XEmbedTraySelection.h"

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <memory>

namespace velmora {

namespace {

// The screen number of $DISPLAY (":1.2" is screen 2), 0 when none is named.
int DefaultScreenNumber() {
    const QByteArray display = qgetenv("DISPLAY");
    const auto colon = display.lastIndexOf(':');
    // The search starts at the colon so that dots in a host name don't count: "a.b:0" has no dot
    // after the colon and gives 0, while ":1.2" has one at index 2 and gives 2.
    const auto dot = display.indexOf('.', colon < 0 ? 0 : colon);
    if (dot < 0) {
        return 0;
    }
    bool ok = false;
    const int screen = display.mid(dot + 1).toInt(&ok);
    return ok ? screen : 0;
}

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t TraySelectionAtom(xcb_connection_t* connection) {
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreenNumber());
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.constData());
    // This waits for the server's round trip. With no error pointer passed, a failure shows only
    // as a null reply, which becomes XCB_ATOM_NONE.
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::uint32_t SelectionOwner(xcb_connection_t* connection, xcb_atom_t atom) {
    const Reply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom), nullptr));
    return reply ? reply->owner : 0;
}

}  // namespace

std::uint32_t XEmbedTrayManagerWindow() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return 0;
    }
    const xcb_atom_t atom = TraySelectionAtom(connection);
    return atom == XCB_ATOM_NONE ? 0 : SelectionOwner(connection, atom);
}

XEmbedTraySelection::XEmbedTraySelection(QObject* parent) : QObject(parent) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    m_atom = TraySelectionAtom(connection);
    // This block belongs to xcb's own cache, so unlike the replies it must not be freed.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (m_atom == XCB_ATOM_NONE || extension == nullptr || extension->present == 0) {
        return;
    }
    // XFixes expects a client to negotiate the version before its other requests.
    const Reply<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
        connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
        nullptr));
    if (!version) {
        return;
    }
    // The server assigns extension event numbers at run time, so the filter has to compare against
    // this base.
    m_firstEvent = extension->first_event;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // Subscribing before reading the owner leaves no gap: a manager that arrives in between is
    // caught either by the read or by a notice.
    xcb_xfixes_select_selection_input(connection, screen->root, m_atom,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(connection);
    m_owner = SelectionOwner(connection, m_atom);
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_watching = true;
}

XEmbedTraySelection::~XEmbedTraySelection() {
    if (m_watching && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool XEmbedTraySelection::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || message == nullptr) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, so it is masked off before comparing.
    if ((event->response_type & 0x7FU) != m_firstEvent + XCB_XFIXES_SELECTION_NOTIFY) {
        return false;
    }
    const auto* notify = static_cast<const xcb_xfixes_selection_notify_event_t*>(message);
    if (notify->selection != m_atom) {
        return false;
    }
    // For the other two subtypes, window destroyed and client closed, the selection has no owner
    // left, whatever the event's owner field holds.
    const std::uint32_t owner =
        notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER ? notify->owner : 0;
    if (owner != m_owner) {
        m_owner = owner;
        Q_EMIT ownerChanged(owner);
    }
    return false;  // Qt may want it too
}

}  // namespace velmora
