/*
 * Marks the current page's navigation button by colour and retints bttnFichiers's picture to
 * match. surligneBoutonNavigation compares each navigation button's object name with the given
 * object's. It paints the match in the highlight colour and the rest in the bar colour; with no
 * object, the highlight goes to the files picture instead.
 */
#include "pages/navigation_highlight.h"

#include "mainwindow/main_window.h"
#include "platform/toolbar_pictures.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

const QColor highlighted(0x57, 0xBA, 0xEB);
const QColor barColour(0x86, 0x97, 0xA8);
const QColor filesPictureAtRest(0xCD, 0xDD, 0xEB);

void paintButton(QToolButton* button, const QColor& colour) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    palette.setColor(QPalette::Window, colour);
    button->setPalette(palette);
    // Without auto-fill, the palette's background colour would not be painted behind the button.
    button->setAutoFillBackground(true);
}

// The picture's shape in one colour.
QImage tinted(const QImage& picture, const QColor& colour) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // SourceIn keeps each pixel's alpha and replaces its colour, so only the picture's shape
    // remains.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

} // namespace

void surligneBoutonNavigation(const QObject* button) {
    const QColor filesColour = button ? filesPictureAtRest : highlighted;
    Form1->bttnFichiersPictureColour = filesColour;
    Form1->bttnFichiers->setIcon(QIcon(
        QPixmap::fromImage(tinted(toolbarPictures().picture(QStringLiteral("TB_FICHIERS")), filesColour))));

    for (QToolButton* navigation : Form1->navigationButtons()) {
        const bool current = button && navigation->objectName() == button->objectName();
        paintButton(navigation, current ? highlighted : barColour);
    }
}
