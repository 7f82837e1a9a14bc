/*
 * Maps numeric handles to widgets and message sinks and back. Both kinds share one ordered map
 * keyed by a counter that only rises, so a removed number is not handed out again and iteration
 * follows creation order.
 */
#include "platform/WindowRegistry.h"

namespace velmora {

WindowHandle WindowRegistry::HandleOf(QWidget* widget) {
    if (widget == nullptr) {
        return WindowHandle::None;
    }
    // The search drops dead widget entries it passes but stops at a match, so later ones can
    // linger. A new widget at a dead one's address gets a fresh handle, as the QPointer is null by
    // then.
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.kind == Kind::Widget && it->second.widget.isNull()) {
            it = m_entries.erase(it);  // forget widgets that are gone
        } else if (it->second.kind == Kind::Widget && it->second.widget == widget) {
            return WindowHandle{it->first};
        } else {
            ++it;
        }
    }
    const WindowHandle handle = Add(Kind::Widget);
    m_entries[static_cast<std::uintptr_t>(handle)].widget = widget;
    return handle;
}

WindowHandle WindowRegistry::AddMessageWindow(ITrayMessageSink& sink) {
    const WindowHandle handle = Add(Kind::MessageWindow);
    // Only the pointer is kept: remove the entry before the sink is destroyed.
    m_entries[static_cast<std::uintptr_t>(handle)].sink = &sink;
    return handle;
}

WindowHandle WindowRegistry::Add(Kind kind) {
    const std::uintptr_t id = m_next++;
    m_entries[id].kind = kind;
    return WindowHandle{id};
}

void WindowRegistry::Remove(WindowHandle window) { m_entries.erase(static_cast<std::uintptr_t>(window)); }

WindowRegistry::Entry* WindowRegistry::Find(WindowHandle window) {
    const auto it = m_entries.find(static_cast<std::uintptr_t>(window));
    if (it == m_entries.end() || (it->second.kind == Kind::Widget && it->second.widget.isNull())) {
        return nullptr;
    }
    return &it->second;
}

QWidget* WindowRegistry::WidgetOf(WindowHandle window) {
    Entry* entry = Find(window);
    return entry != nullptr && entry->kind == Kind::Widget ? entry->widget.data() : nullptr;
}

}  // namespace velmora
