/*
 * Creates the rights text widget on the given page and adds it to that page's layout, if the page
 * has one.
 */
#include "mainwindow/rights_text_panel.h"

#include "platform/rich_text_log.h"

#include <QLayout>

void RightsTextPanel::createRightsTextPanel(QWidget* parent) {
    reAssedic = new RichTextLog(parent);
    reAssedic->setObjectName(QStringLiteral("reAssedic"));
    if (parent->layout()) parent->layout()->addWidget(reAssedic);
}
