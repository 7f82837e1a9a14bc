#pragma once
#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QString>

#include "platform/sni/SniTypes.h"

namespace velmora {

class StatusNotifierItem;

// The org.kde.StatusNotifierItem interface of a StatusNotifierItem: the
// properties a host reads (Get, GetAll, Introspect), the signals that tell it
// what changed, and the calls it makes on clicks. It holds what the item shows;
// each setter sends its signal only when the value really changes. A host's
// call returns at once: the item's own signal follows on a later turn of the
// event loop, after the reply has gone out, in the order the calls came.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ Category)
    Q_PROPERTY(QString Id READ Id)
    Q_PROPERTY(QString Title READ Title)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(int WindowId READ WindowId)
    Q_PROPERTY(QString IconThemePath READ IconThemePath)
    Q_PROPERTY(QDBusObjectPath Menu READ Menu)
    Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
    Q_PROPERTY(QString IconName READ IconName)
    Q_PROPERTY(velmora::SniPixmapList IconPixmap READ IconPixmap)
    Q_PROPERTY(QString OverlayIconName READ OverlayIconName)
    Q_PROPERTY(velmora::SniPixmapList OverlayIconPixmap READ OverlayIconPixmap)
    Q_PROPERTY(QString AttentionIconName READ AttentionIconName)
    Q_PROPERTY(velmora::SniPixmapList AttentionIconPixmap READ AttentionIconPixmap)
    Q_PROPERTY(QString AttentionMovieName READ AttentionMovieName)
    Q_PROPERTY(velmora::SniToolTip ToolTip READ ToolTip)
    Q_PROPERTY(QString XAyatanaLabel READ XAyatanaLabel)
    Q_PROPERTY(QString XAyatanaLabelGuide READ XAyatanaLabelGuide)

public:
    // item: the object exported at the item's path; its signals carry the host's calls.
    StatusNotifierItemAdaptor(StatusNotifierItem* item, QString id);

    QString Category() const { return QStringLiteral("ApplicationStatus"); }
    QString Id() const { return m_id; }
    QString Title() const { return m_title; }
    // Only a shown item is on the bus, and a shown item is active.
    QString Status() const { return QStringLiteral("Active"); }
    int WindowId() const { return 0; }
    QString IconThemePath() const { return {}; }
    QDBusObjectPath Menu() const { return m_menu; }
    // Activate opens the program; the menu comes with ContextMenu or the exported menu.
    bool ItemIsMenu() const { return false; }
    QString IconName() const { return {}; }
    SniPixmapList IconPixmap() const { return m_icon; }
    QString OverlayIconName() const { return {}; }
    SniPixmapList OverlayIconPixmap() const { return {}; }
    QString AttentionIconName() const { return {}; }
    SniPixmapList AttentionIconPixmap() const { return {}; }
    QString AttentionMovieName() const { return {}; }
    SniToolTip ToolTip() const { return m_toolTip; }
    QString XAyatanaLabel() const { return m_label; }
    QString XAyatanaLabelGuide() const { return m_labelGuide; }

    void SetTitle(const QString& title);
    void SetIcon(const SniPixmapList& icon);
    void SetToolTip(const SniToolTip& toolTip);
    void SetLabel(const QString& label, const QString& guide);
    void SetMenu(const QDBusObjectPath& menu);

public Q_SLOTS:
    void ContextMenu(int x, int y);
    void Activate(int x, int y);
    void SecondaryActivate(int x, int y);
    void XAyatanaSecondaryActivate(uint timestamp);
    void Scroll(int delta, const QString& orientation);
    void ProvideXdgActivationToken(const QString& token);

Q_SIGNALS:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);
    void NewMenu();
    void XAyatanaNewLabel(const QString& label, const QString& guide);

private:
    StatusNotifierItem* m_item;  // the parent
    QString m_id;
    QString m_title;
    SniPixmapList m_icon;
    SniToolTip m_toolTip;
    QString m_label;
    QString m_labelGuide;
    QDBusObjectPath m_menu;
};

}  // namespace velmora
