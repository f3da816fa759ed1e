#pragma once

#include "mainwindow/main_window.h"
#include "platform/rich_text_log.h"

#include <QStringList>

// The texts of the lines of the rights text reAssedic, in order.
inline QStringList rightsTextLines() {
    QStringList texts;
    for (const RichTextLine& line : Form1->reAssedic->lines())
        texts << line.text;
    return texts;
}
