#include "platform/TrayMenuBuilder.h"

#include <QAction>
#include <QFont>
#include <QMenu>

namespace velmora {

namespace {
QString Label(const TrayMenuItem& item) { return QString::fromStdString(item.text); }

bool SameItems(const QList<QAction*>& actions, const TrayMenu& menu) {
    if (actions.size() != qsizetype(menu.items.size())) {
        return false;
    }
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const QAction* action = actions[qsizetype(i)];
        const TrayMenuItem& item = menu.items[i];
        if (action->isSeparator() != item.IsSeparator() || (!item.IsSeparator() && CommandOfAction(action) != item.id)) {
            return false;
        }
    }
    return true;
}
}  // namespace

std::unique_ptr<QMenu> BuildPopupMenu(const TrayMenu& menu) {
    auto popup = std::make_unique<QMenu>();
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const TrayMenuItem& item = menu.items[i];
        if (item.IsSeparator()) {
            popup->addSeparator();
            continue;
        }
        QAction* action = popup->addAction(Label(item));
        action->setData(item.id);
        if (menu.defaultPosition == i) {
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
            popup->setDefaultAction(action);
        }
    }
    return popup;
}

void UpdateExportedMenu(QMenu& exported, const TrayMenu& menu) {
    if (!SameItems(exported.actions(), menu)) {
        exported.clear();
        for (const TrayMenuItem& item : menu.items) {
            if (item.IsSeparator()) {
                exported.addSeparator();
            } else {
                exported.addAction(Label(item))->setData(item.id);
            }
        }
    }
    const QList<QAction*> actions = exported.actions();
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const TrayMenuItem& item = menu.items[i];
        if (item.IsSeparator()) {
            continue;
        }
        const QString label = menu.defaultPosition == i
                                  ? QString::fromUtf8(kExportedDefaultMarker) + Label(item)
                                  : Label(item);
        QAction* action = actions[qsizetype(i)];
        if (action->text() != label) {
            action->setText(label);
        }
    }
}

unsigned CommandOfAction(const QAction* action) {
    return action == nullptr || action->isSeparator() ? 0U : action->data().toUInt();
}

}  // namespace velmora
