#pragma once
#include <QIcon>
#include <QPixmap>

namespace velmora {

// The application icon: three toy blocks, with images from 16 to 64 pixels.
// Window icon, tray icon and the picture in the About box.
QIcon AppIcon();

// The help page shown in the About box, 550 x 553 pixels.
QPixmap HelpPicture();

}  // namespace velmora
