#pragma once

#include "platform/grid_painting.h"
#include "platform/report_template.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <memory>

class QTextDocument;

// Pages of a prepared report. Static parts are HTML laid out by QTextDocument; data bands are
// paginated here and their cells drawn one by one, which stays quick for thousands of rows.
struct ReportLayout {
    // A slice of one static part, drawn at a height of the page.
    struct Block {
        int document = 0;
        double sourceTop = 0;
        double sourceBottom = 0;
        double top = 0;
    };
    // Rows [firstRow, endRow) of a band, the first drawn at `top`.
    struct Rows {
        int band = 0;
        int firstRow = 0;
        int endRow = 0;
        double top = 0;
    };
    struct Page {
        // The template's page this sheet belongs to (a long page runs over several sheets).
        QString name;
        QList<Block> blocks;
        QList<Rows> rows;
    };
    struct Band {
        QList<double> left;
        QList<double> width;
        QList<Qt::Alignment> alignment;
        QFont font;
        // cells[row][column]: the cell markup of each printed row.
        QList<QStringList> cells;
        QList<double> rowHeight;
    };

    QSizeF pageSize;
    QRectF content;
    // Pictures drawn over the whole sheet, under the content, by page name.
    QHash<QString, QImage> overlays;
    QList<std::shared_ptr<QTextDocument>> documents;
    QList<Band> bands;
    QList<Page> pages;

    void paintPage(QPainter& painter, int page) const;

private:
    // Cells repeat (dates, employers, marks): each text is read once.
    mutable CellHtmlCache m_cells;
};

// What the layout is made from: the rendered body, the cells of each band's rows and the pictures.
struct ReportLayoutInput {
    const ReportTemplate* reportTemplate = nullptr;
    QString renderedBody;
    // Indexed like the template's bands; a band whose marker is not in the body is not drawn.
    QList<QList<QStringList>> bandCells;
    QHash<QString, QImage> pictures;
    QHash<QString, QImage> overlays;
};

std::shared_ptr<const ReportLayout> layOutReport(const ReportLayoutInput& input);
