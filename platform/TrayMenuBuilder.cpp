#include "platform/TrayMenuBuilder.h"

#include <QAction>
#include <QFont>
#include <QMenu>

namespace velmora {

namespace {
QString Label(const TrayMenuItem& item) { return QString::fromStdString(item.text); }

// Adds the items to a menu: separators, commands (their id as the action's
// data) and submenus, each submenu a child of the menu that opens it.
void AddItems(QMenu& menu, const std::vector<TrayMenuItem>& items) {
    for (const TrayMenuItem& item : items) {
        if (item.IsSeparator()) {
            menu.addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (item.submenu.empty()) {
            action = menu.addAction(Label(item));
            action->setData(item.id);
        } else {
            // Parented to the menu that opens it: a pick in it also reaches
            // the menu's triggered(), and it goes with the menu.
            auto* submenu = new QMenu(Label(item), &menu);
            AddItems(*submenu, item.submenu);
            action = menu.addMenu(submenu);
        }
        action->setEnabled(item.enabled);
    }
}

// The actions have the items' shape: separators, commands and submenus in the
// same places, with the same command ids, all the way down.
bool SameShape(const QList<QAction*>& actions, const std::vector<TrayMenuItem>& items) {
    if (actions.size() != qsizetype(items.size())) {
        return false;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QAction* action = actions[qsizetype(i)];
        const TrayMenuItem& item = items[i];
        if (action->isSeparator() != item.IsSeparator()) {
            return false;
        }
        if (item.IsSeparator()) {
            continue;
        }
        const QMenu* submenu = action->menu<QMenu*>();
        if ((submenu != nullptr) != !item.submenu.empty()) {
            return false;
        }
        if (submenu != nullptr ? !SameShape(submenu->actions(), item.submenu) : action->data().toUInt() != item.id) {
            return false;
        }
    }
    return true;
}

// Texts and enabled states of actions that have the items' shape; only what
// differs is set, so that a host hears of real changes only.
void UpdateTexts(const QList<QAction*>& actions, const std::vector<TrayMenuItem>& items,
                 std::optional<std::size_t> defaultPosition) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TrayMenuItem& item = items[i];
        if (item.IsSeparator()) {
            continue;
        }
        QAction* action = actions[qsizetype(i)];
        const QString label = defaultPosition == i ? QString::fromUtf8(kExportedDefaultMarker) + Label(item)
                                                   : Label(item);
        if (action->text() != label) {
            action->setText(label);
        }
        if (action->isEnabled() != item.enabled) {
            action->setEnabled(item.enabled);
        }
        if (QMenu* submenu = action->menu<QMenu*>()) {
            UpdateTexts(submenu->actions(), item.submenu, std::nullopt);
        }
    }
}
}  // namespace

std::unique_ptr<QMenu> BuildPopupMenu(const TrayMenu& menu) {
    auto popup = std::make_unique<QMenu>();
    AddItems(*popup, menu.items);
    if (menu.defaultPosition && *menu.defaultPosition < menu.items.size()) {
        QAction* action = popup->actions()[qsizetype(*menu.defaultPosition)];
        QFont bold = action->font();
        bold.setBold(true);
        action->setFont(bold);
        popup->setDefaultAction(action);
    }
    return popup;
}

void UpdateExportedMenu(QMenu& exported, const TrayMenu& menu) {
    if (!SameShape(exported.actions(), menu.items)) {
        // clear() drops the actions but not the submenus, which own their own
        // actions: they go separately (later, as a host may be reading them).
        for (QAction* action : exported.actions()) {
            if (QMenu* submenu = action->menu<QMenu*>(); submenu != nullptr && submenu->parent() == &exported) {
                submenu->deleteLater();
            }
        }
        exported.clear();
        AddItems(exported, menu.items);
    }
    UpdateTexts(exported.actions(), menu.items, menu.defaultPosition);
}

unsigned CommandOfAction(const QAction* action) {
    if (action == nullptr || action->isSeparator() || !action->isEnabled() || action->menu<QMenu*>() != nullptr) {
        return 0U;
    }
    return action->data().toUInt();
}

}  // namespace velmora
