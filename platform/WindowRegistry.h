#pragma once
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <map>

#include "tray/Handles.h"
#include "tray/ITrayMessageSink.h"

namespace velmora {

// The windows that the tray logic knows by handle: the application's widgets,
// and the tray's own message windows, which are just their sinks.
class WindowRegistry {
public:
    enum class Kind { Widget, MessageWindow };

    struct Entry {
        Kind kind = Kind::Widget;
        QPointer<QWidget> widget;                // Kind::Widget; null once the widget is gone
        ITrayMessageSink* sink = nullptr;        // Kind::MessageWindow; not owned
    };

    // The handle of a widget, made on first use.
    WindowHandle HandleOf(QWidget* widget);
    WindowHandle AddMessageWindow(ITrayMessageSink& sink);
    WindowHandle Add(Kind kind);
    void Remove(WindowHandle window);
    // The entry of a live window; null for None, unknown handles and dead widgets.
    Entry* Find(WindowHandle window);
    QWidget* WidgetOf(WindowHandle window);
    // The sinks of all message windows, in creation order.
    template <typename F>
    void ForEachSink(F&& f) {
        for (auto& [id, entry] : m_entries) {
            if (entry.kind == Kind::MessageWindow && entry.sink != nullptr) {
                f(*entry.sink);
            }
        }
    }

private:
    std::uintptr_t m_next = 1;
    std::map<std::uintptr_t, Entry> m_entries;
};

}  // namespace velmora
