#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <functional>

// Painters shared by the program's own pictures. Every drawing uses a 16-unit square.

// The colours several pictures share.
inline const QColor pictureGreen(0x2E, 0x9E, 0x3E);
inline const QColor pictureRed(0xD0, 0x3B, 0x3B);
inline const QColor pictureBlue(0x3A, 0x7B, 0xD5);
inline const QColor pictureGold(0xF2, 0xB7, 0x05);

// A transparent square picture of `size` pixels with `draw`'s 16-unit drawing scaled to fill it.
QImage drawnPicture(int size, const std::function<void(QPainter&)>& draw);

// A solid pen with round caps and joins.
QPen roundPen(const QColor& color, qreal width);

// A filled disc with a darker rim, filling the square.
void paintDisc(QPainter& p, const QColor& fill);
// A diagonal cross in the middle of the square.
void paintCross(QPainter& p, const QColor& color);
// The "no" mark: a white cross on a red disc.
void paintCrossedDisc(QPainter& p);
// A white "i" on a blue disc.
void paintInformation(QPainter& p);
// A leather briefcase with a gold strap.
void paintBriefcase(QPainter& p);
// A yellow folder.
void paintFolder(QPainter& p);
// A rounded "+" of the given colour, as the pharmacy sign.
void paintMedicalCross(QPainter& p, const QColor& color);
