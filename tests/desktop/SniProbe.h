#pragma once
#include <QDBusMessage>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace velmora::testdesktop {

// One entry of an exported (com.canonical.dbusmenu) menu.
struct ExportedMenuEntry {
    int id = 0;
    QString label;
    bool separator = false;
    bool enabled = true;
    std::vector<ExportedMenuEntry> children;  // the entries of its submenu
};

// Looks at StatusNotifierItems the way a tray host does, over the session bus.
// Every call waits for its answer while the event loop runs, so the item may
// live in this very process.
class SniProbe : public QObject {
    Q_OBJECT
public:
    // The items registered at the watcher, as the watcher lists them.
    QStringList Items();
    // The one item the watcher lists; empty while it lists none or several.
    QString OnlyItem();
    // A property of org.kde.StatusNotifierItem of an item.
    QVariant ItemProperty(const QString& item, const QString& name);
    // The title of the item's ToolTip property.
    QString ToolTipTitle(const QString& item);
    // Activate(x, y) and ContextMenu(x, y), as a host sends them on a click.
    bool Activate(const QString& item);
    // SecondaryActivate(x, y): a middle click on the item.
    bool SecondaryActivate(const QString& item);
    bool ContextMenu(const QString& item);
    // ProvideXdgActivationToken(token), as a host sends it just before a click.
    bool ProvideActivationToken(const QString& item, const QString& token);
    // The exported menu's entries, submenus with their children. announce:
    // call AboutToShow first, as most hosts do before they draw the menu; false
    // reads the layout as a host that skips it would.
    std::vector<ExportedMenuEntry> MenuLayout(const QString& item, bool announce = true);
    // Sends the "clicked" event for a menu entry.
    bool ClickMenuEntry(const QString& item, int id);

    // Counts the item's NewToolTip signals from now on.
    bool WatchToolTipSignals(const QString& item);
    int ToolTipSignals() const { return m_toolTipSignals; }
    // Counts the item's NewIcon signals from now on.
    bool WatchIconSignals(const QString& item);
    int IconSignals() const { return m_iconSignals; }
    // Counts the exported menu's LayoutUpdated and ItemsPropertiesUpdated
    // signals from now on: what makes a host redraw the menu.
    bool WatchMenuSignals(const QString& item);
    int MenuSignals() const { return m_menuSignals; }
    // The largest image of the item's IconPixmap property; null when it has none.
    QImage IconPixmap(const QString& item);

    // Sends a call and waits for its reply; an error reply when none comes.
    static QDBusMessage Call(const QDBusMessage& call);

private Q_SLOTS:
    void OnNewToolTip();
    void OnNewIcon();
    void OnMenuChanged();

private:
    QString MenuPath(const QString& item);
    int m_toolTipSignals = 0;
    int m_iconSignals = 0;
    int m_menuSignals = 0;
};

// The id of the menu entry whose label, less the default's "\u2022 " mark, is
// label; -1 when there is none.
int EntryWithLabel(const std::vector<ExportedMenuEntry>& menu, const QString& label);

}  // namespace velmora::testdesktop
