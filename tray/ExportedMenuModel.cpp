/*
 * Turns a menu into a flat map of items keyed by id and works out what a new menu changes for the
 * host reading it. SetMenu compares the shapes of the old and new menus: a different shape gets
 * another id range and a new revision, while an equal shape is rebuilt with the same ids and
 * compared property by property. Build numbers the entries depth first, so equal shapes yield
 * equal ids, which that comparison relies on.
 */
#include "tray/ExportedMenuModel.h"

#include <climits>

namespace velmora {

namespace {
const std::string kChildrenDisplay = "children-display";
const std::string kSubmenu = "submenu";

// The entries have the same separators, commands and submenus in the same
// places, with the same command ids, all the way down.
bool SameShape(const std::vector<TrayMenuItem>& old, const std::vector<TrayMenuItem>& now) {
    if (old.size() != now.size()) {
        return false;
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        const TrayMenuItem& a = old[i];
        const TrayMenuItem& b = now[i];
        if (a.IsSeparator() != b.IsSeparator() || a.submenu.empty() != b.submenu.empty()) {
            return false;
        }
        if (a.IsSeparator()) {
            continue;
        }
        // Submenus are compared by their contents alone; the command id of an entry that opens one
        // is ignored, as a click on it picks no command.
        if (b.submenu.empty() ? a.id != b.id : !SameShape(a.submenu, b.submenu)) {
            return false;
        }
    }
    return true;
}

struct Builder {
    const std::string& defaultMarker;
    std::map<int, ExportedMenuModel::Item>& items;
    int nextId;

    // Adds the entries as children of `parent`, each with the next id.
    void Add(const std::vector<TrayMenuItem>& entries, std::optional<std::size_t> defaultPosition,
             ExportedMenuModel::Item& parent) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const TrayMenuItem& entry = entries[i];
            // Taken before the submenu's entries get theirs: counting from 1, entries A, B with
            // one child, and C get 1, 2 and 4, and the child gets 3.
            const int id = nextId++;
            ExportedMenuModel::Item item;
            item.properties.emplace("visible", true);
            if (entry.IsSeparator()) {
                item.properties.emplace("type", std::string("separator"));
            } else {
                // Nested calls pass no default position, so only a top-level entry can carry the
                // marker.
                const std::string marker = defaultPosition == i ? defaultMarker : std::string();
                item.properties.emplace("label", marker + ExportedMenuModel::Label(entry.text));
                item.properties.emplace("enabled", entry.enabled);
                if (!entry.submenu.empty()) {
                    item.properties.emplace(kChildrenDisplay, kSubmenu);
                    Add(entry.submenu, std::nullopt, item);
                } else if (entry.enabled) {
                    item.command = entry.id;
                }
            }
            parent.children.push_back(id);
            // Moved into the map only now, after the recursion has filled in its children.
            items.emplace(id, std::move(item));
        }
    }
};

std::size_t CountItems(const std::vector<TrayMenuItem>& entries) {
    std::size_t count = entries.size();
    for (const TrayMenuItem& entry : entries) {
        count += CountItems(entry.submenu);
    }
    return count;
}
}  // namespace

// Build reads m_defaultMarker and is passed m_menu and m_firstId, so m_items must stay declared
// after all three.
ExportedMenuModel::ExportedMenuModel(std::string defaultMarker)
    : m_defaultMarker(std::move(defaultMarker)), m_items(Build(m_menu, m_firstId)) {}

std::string ExportedMenuModel::Label(const std::string& text) {
    std::string label;
    label.reserve(text.size());
    for (const char c : text) {
        if (c == '_') {
            label += '_';
        }
        label += c;
    }
    return label;
}

std::map<int, ExportedMenuModel::Item> ExportedMenuModel::Build(const TrayMenu& menu, int firstId) const {
    std::map<int, Item> items;
    Item root;
    root.properties.emplace(kChildrenDisplay, kSubmenu);
    Builder{m_defaultMarker, items, firstId}.Add(menu.items, menu.defaultPosition, root);
    items.emplace(kRootId, std::move(root));
    return items;
}

ExportedMenuChange ExportedMenuModel::SetMenu(const TrayMenu& menu) {
    ExportedMenuChange change;
    if (menu.items == m_menu.items && menu.defaultPosition == m_menu.defaultPosition) {
        return change;
    }
    if (!SameShape(m_menu.items, menu.items)) {
        // Ids after the old menu's, never used so far. Only after some two
        // billion items do they start again from 1.
        const std::size_t oldCount = m_items.size() - 1;
        const std::size_t newCount = CountItems(menu.items);
        // With first id 1, three old items and five new ones the sum is 9, far below INT_MAX, so
        // the new ids run from 4 to 8.
        if (std::size_t(m_firstId) + oldCount + newCount > std::size_t(INT_MAX)) {
            m_firstId = 1;
        } else {
            m_firstId += int(oldCount);
        }
        m_items = Build(menu, m_firstId);
        m_menu = menu;
        ++m_revision;
        change.layout = true;
        return change;
    }
    std::map<int, Item> items = Build(menu, m_firstId);
    for (const auto& [id, item] : items) {
        // The lookup cannot fail: equal shapes numbered from the same first id have the same set
        // of ids.
        const Item& old = m_items.at(id);
        MenuProperties changed;
        // Equal shapes also have equal property names, so going through the new properties alone
        // misses none. Moving the default from position 0 to 2 reports two labels, provided the
        // marker is not empty.
        for (const auto& [name, value] : item.properties) {
            const auto was = old.properties.find(name);
            if (was == old.properties.end() || was->second != value) {
                changed.emplace(name, value);
            }
        }
        if (!changed.empty()) {
            change.properties.emplace_back(id, std::move(changed));
        }
    }
    m_items = std::move(items);
    m_menu = menu;
    return change;
}

const ExportedMenuModel::Item* ExportedMenuModel::Find(int id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : &found->second;
}

}  // namespace velmora
