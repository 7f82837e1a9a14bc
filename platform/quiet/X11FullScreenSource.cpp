/*
 * Finds out whether the active X11 window is full screen by reading two window properties, and
 * reads them again when the X server reports a change. The constructor looks up the atoms, selects
 * property events on the root window, installs the event filter and takes a first reading. After
 * that nativeEventFilter chooses the path: a new active window goes through ReadActiveWindow and
 * Follow to ReadWindowState, a state change straight to ReadWindowState. Both end in Set, which
 * emits on a difference. m_window is shared by both paths: it names the window whose mask was
 * changed and whose events count.
 */
#include "platform/quiet/X11FullScreenSource.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

namespace {

// xcb allocates replies with malloc and leaves them to the caller, so they need free rather than
// delete.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The event mask this client has selected on the window; nothing when the
// window is gone.
std::optional<std::uint32_t> OwnEventMask(xcb_connection_t* connection, xcb_window_t window) {
    xcb_generic_error_t* error = nullptr;
    const Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), &error));
    // A failed request gives a null reply and an allocated error that belongs to the caller; after
    // a success the pointer is null, which free accepts.
    std::free(error);
    if (!reply) {
        return std::nullopt;
    }
    return reply->your_event_mask;
}

// Sets this client's event mask on the window; a window that went away
// meanwhile is no error worth reporting.
void SetEventMask(xcb_connection_t* connection, xcb_window_t window, std::uint32_t mask) {
    // The checked form keeps an error out of the event queue that Qt reads; discarding it by
    // sequence number avoids waiting for the server.
    const auto cookie = xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &mask);
    xcb_discard_reply(connection, cookie.sequence);
}

// A property's values of 32 bits (windows, atoms); empty when it is not set
// or the window is gone.
std::vector<std::uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type) {
    xcb_generic_error_t* error = nullptr;
    // _NET_WM_STATE holds a handful of atoms; 64 is plenty.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 64), &error));
    std::free(error);
    // An unset property still gets a reply, with format 0. One stored under another type comes
    // without value bytes, so the count below is 0.
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: three atoms are 12 bytes, so count is 3.
    const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4;
    return {values, values + count};
}

}  // namespace

X11FullScreenSource::X11FullScreenSource(xcb_connection_t* connection, QObject* parent)
    : QObject(parent), m_connection(connection) {
    // Each early return leaves m_watching false, which also makes the destructor leave the filter
    // and the masks alone.
    if (m_connection == nullptr || xcb_connection_has_error(m_connection) != 0) {
        return;
    }
    constexpr std::array<std::string_view, 3> kNames{"_NET_ACTIVE_WINDOW", "_NET_WM_STATE",
                                                     "_NET_WM_STATE_FULLSCREEN"};
    std::array<xcb_intern_atom_cookie_t, kNames.size()> cookies{};
    // All requests go out before the first reply is awaited, so the three names cost about one
    // round trip instead of three.
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        cookies[i] = xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(kNames[i].size()), kNames[i].data());
    }
    std::array<xcb_atom_t, kNames.size()> atoms{};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    if (std::find(atoms.begin(), atoms.end(), xcb_atom_t{XCB_ATOM_NONE}) != atoms.end()) {
        return;
    }
    m_activeAtom = atoms[0];
    m_stateAtom = atoms[1];
    m_fullScreenAtom = atoms[2];
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;

    // Listen first, then read: a change in between is not lost.
    const auto rootMask = OwnEventMask(m_connection, m_root);
    if (!rootMask) {
        return;
    }
    if ((*rootMask & XCB_EVENT_MASK_PROPERTY_CHANGE) == 0) {
        // Setting a mask replaces this client's previous one, so the bits already selected must be
        // included or Qt would lose its events.
        SetEventMask(m_connection, m_root, *rootMask | XCB_EVENT_MASK_PROPERTY_CHANGE);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_watching = true;
    // Nobody can be connected to changed yet, so a creator has to take the initial state from
    // Active().
    ReadActiveWindow();
}

X11FullScreenSource::~X11FullScreenSource() {
    if (!m_watching) {
        return;
    }
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    // Takes back the mask on the followed window. xcb only buffers the request, hence the flush;
    // the connection must still be open here.
    Follow(0);
    xcb_flush(m_connection);
}

void X11FullScreenSource::Follow(std::uint32_t window) {
    if (window == m_window) {
        return;
    }
    if (m_window != 0 && m_selectedOnWindow) {
        if (const auto mask = OwnEventMask(m_connection, m_window)) {
            // The mask is read afresh so that bits added since Follow selected it survive. For
            // example 0x408000 becomes 0x8000: only the property bit 0x400000 goes.
            SetEventMask(m_connection, m_window, *mask & ~std::uint32_t{XCB_EVENT_MASK_PROPERTY_CHANGE});
        }
    }
    m_window = window;
    m_selectedOnWindow = false;
    if (window == 0) {
        return;
    }
    // One of our own windows, say, already has the mask: then it stays as it is.
    if (const auto mask = OwnEventMask(m_connection, window);
        mask && (*mask & XCB_EVENT_MASK_PROPERTY_CHANGE) == 0) {
        SetEventMask(m_connection, window, *mask | XCB_EVENT_MASK_PROPERTY_CHANGE);
        m_selectedOnWindow = true;
    }
}

void X11FullScreenSource::ReadActiveWindow() {
    const auto windows = Property32(m_connection, m_root, m_activeAtom, XCB_ATOM_WINDOW);
    // Follow selects events before the state is read, so a state change in between still arrives
    // as an event and causes another read.
    Follow(windows.empty() ? 0 : windows.front());
    ReadWindowState();
}

void X11FullScreenSource::ReadWindowState() {
    if (m_window == 0) {
        Set(false);
        return;
    }
    // If the window has gone meanwhile the list is empty, which counts as not full screen.
    const auto states = Property32(m_connection, m_window, m_stateAtom, XCB_ATOM_ATOM);
    Set(std::find(states.begin(), states.end(), m_fullScreenAtom) != states.end());
}

void X11FullScreenSource::Set(bool active) {
    if (active != m_active) {
        m_active = active;
        Q_EMIT changed(active);
    }
}

bool X11FullScreenSource::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || message == nullptr) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client with SendEvent. PropertyNotify is 28 and
    // arrives as 156 in that case; the mask brings it back to 28.
    if ((event->response_type & 0x7FU) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->window == m_root && notify->atom == m_activeAtom) {
        ReadActiveWindow();
    } else if (notify->window == m_window && m_window != 0 && notify->atom == m_stateAtom) {
        ReadWindowState();
    }
    return false;  // Qt may want it too
}

}  // namespace velmora
