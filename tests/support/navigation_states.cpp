/*
 * Walks Form1's navigation buttons, keeps the names of those painted in the highlight colour and
 * records a test failure for any button painted in neither that colour nor the bar's.
 */
#include "support/navigation_states.h"

#include "mainwindow/main_window.h"

#include <QToolButton>
#include <gtest/gtest.h>

QStringList highlightedNavigationButtons() {
    QStringList names;
    for (const QToolButton* button : Form1->navigationButtons()) {
        const QColor colour = button->palette().color(QPalette::Button);
        if (colour == navigationHighlight)
            names.append(button->objectName());
        else
            EXPECT_EQ(colour, navigationBarColour) << button->objectName().toStdString();
    }
    return names;
}
