/*
 * Turns a rendered report body into A4 sheets and paints them. Builder cuts the body at band
 * markers and page marks. The static HTML between them becomes a QTextDocument that is sliced
 * across sheets at line bottoms. A band marker places that band's printed rows as runs on the
 * sheets. A page mark starts a named sheet. ReportLayout::paintPage then draws one sheet in this
 * order: white ground, the overlay for the sheet's name, document slices, band cells, a rule under
 * each row, and the "Page n / total" footer. PreparedReport's accessors forward to the shared
 * layout and give empty values while it has none.
 */
#include "platform/report_layout.h"

#include "platform/grid_painting.h"
#include "platform/picture_container.h"
#include "platform/prepared_report.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace {

// The layout unit is 1/96 inch, so a millimetre is about 3.78 units and the 10 mm margin about
// 37.8 units.
constexpr double unitsPerMillimetre = 96.0 / 25.4;
constexpr double marginMillimetres = 10;
constexpr double footerHeight = 18;
constexpr double cellPadding = 4;

QString documentHtml(const QString& style, const QString& body) {
    return QStringLiteral("<html><head><style>body { font-family: sans-serif; font-size: 9pt; } %1</style>"
                          "</head><body>%2</body></html>")
        .arg(style, body);
}

// Where a static part may be cut between two pages: under each line of text.
QList<double> lineBottoms(QTextDocument& document) {
    QList<double> bottoms;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const double top = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        for (int i = 0; lines && i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            bottoms.append(top + line.y() + line.height());
        }
    }
    std::sort(bottoms.begin(), bottoms.end());
    return bottoms;
}

int lineCount(const QString& cell) {
    static const QRegularExpression lineBreak(QStringLiteral("<br"),
                                              QRegularExpression::CaseInsensitiveOption);
    return 1 + static_cast<int>(cell.count(lineBreak));
}

class Builder {
public:
    Builder(const ReportLayoutInput& input, ReportLayout& layout) : m_input(input), m_layout(layout) {}

    void build() {
        const ReportTemplate& page = *m_input.reportTemplate;
        // A4 is about 793.7 × 1122.5 units; a landscape template swaps the two.
        const QSizeF a4(210 * unitsPerMillimetre, 297 * unitsPerMillimetre);
        m_layout.pageSize = page.landscape() ? a4.transposed() : a4;
        const double margin = marginMillimetres * unitsPerMillimetre;
        // Portrait content is about 718.1 wide and 1028.9 tall: the page less both margins, less
        // the footer strip that paintPage fills just under content.bottom().
        m_layout.content = QRectF(QPointF(margin, margin), m_layout.pageSize)
                               .adjusted(0, 0, -2 * margin, -2 * margin - footerHeight);
        m_layout.overlays = m_input.overlays;
        // A first sheet always exists, so pages.last() is valid for every later step; a page mark
        // at the very start renames this still blank sheet.
        m_layout.pages.append(ReportLayout::Page{QStringLiteral("Page1"), {}, {}});
        m_y = m_layout.content.top();

        // Group 1 holds a band index. When it is empty, the page mark matched and its name is in
        // group 2. The text before each marker is placed first, so parts keep the body's order.
        static const QRegularExpression marker(QStringLiteral("<!--velmora-band:(\\d+)-->|") +
                                               ReportTemplate::pageMarkPattern().pattern());
        qsizetype from = 0;
        auto it = marker.globalMatch(m_input.renderedBody);
        while (it.hasNext()) {
            const auto match = it.next();
            placeStatic(m_input.renderedBody.mid(from, match.capturedStart() - from));
            if (match.captured(1).isEmpty())
                startNamedPage(match.captured(2));
            else
                placeBand(match.captured(1).toInt());
            from = match.capturedEnd();
        }
        placeStatic(m_input.renderedBody.mid(from));
    }

private:
    double room() const { return m_layout.content.bottom() - m_y; }
    // True while nothing has been placed on the sheet. It stops the loops below from opening sheet
    // after sheet for content that fits no sheet at all.
    bool atPageTop() const { return m_y <= m_layout.content.top(); }
    void newPage() {
        // A continuation sheet keeps the page's name, so that page's overlay repeats on every
        // sheet it runs over.
        m_layout.pages.append(ReportLayout::Page{m_layout.pages.last().name, {}, {}});
        m_y = m_layout.content.top();
    }
    // A named page starts on a sheet of its own; a sheet still blank takes the name.
    void startNamedPage(const QString& name) {
        const ReportLayout::Page& current = m_layout.pages.last();
        if (!current.blocks.isEmpty() || !current.rows.isEmpty()) newPage();
        m_layout.pages.last().name = name;
    }

    void placeStatic(const QString& html) {
        // Text made only of whitespace, <br> tags or comments, such as the newlines between two
        // markers, takes no document and no room.
        static const QRegularExpression blank(QStringLiteral(R"re(^(\s|<br\s*/?>|<!--.*?-->)*$)re"),
                                              QRegularExpression::CaseInsensitiveOption);
        if (blank.match(html).hasMatch()) return;
        auto document = std::make_shared<QTextDocument>();
        document->setDocumentMargin(0);
        // Each picture is registered as "picture:NAME" before setHtml, so <img src="picture:NAME">
        // in the HTML finds it.
        for (auto picture = m_input.pictures.cbegin(); picture != m_input.pictures.cend(); ++picture)
            document->addResource(QTextDocument::ImageResource,
                                  QUrl(QStringLiteral("picture:") + picture.key()), picture.value());
        document->setHtml(documentHtml(m_input.reportTemplate->styleSheet(), html));
        document->setTextWidth(m_layout.content.width());
        const double height = document->size().height();
        const int index = static_cast<int>(m_layout.documents.size());
        m_layout.documents.append(document);

        // A part that fits a whole sheet but not what is left of this one moves whole to a fresh
        // sheet. A part taller than a sheet starts here and is cut.
        if (height > room() && height <= m_layout.content.height() && !atPageTop()) newPage();
        const QList<double> cuts = height > room() ? lineBottoms(*document) : QList<double>{};
        double source = 0;
        // The 0.5 tolerance keeps a fractional leftover from making an empty slice or sheet.
        while (source < height - 0.5) {
            // Example: room 300, height 500, line bottoms …, 290, 310. Here end is 300,
            // upper_bound finds 310, and the slice stops at 290. A new sheet then takes 290 to
            // 500, since its room of 1028.9 holds the rest.
            double end = std::min(height, source + room());
            if (end < height) {
                // Cut under the last whole line that fits; a line taller than a page is cut anyway.
                const auto fit = std::upper_bound(cuts.cbegin(), cuts.cend(), end);
                // If no line bottom fits above the slice start, a sheet with content is left and
                // the slice is retried with a full sheet. On an empty sheet, end stays at source +
                // room, cutting through the line.
                if (fit != cuts.cbegin() && *(fit - 1) > source + 0.5)
                    end = *(fit - 1);
                else if (!atPageTop()) {
                    newPage();
                    continue;
                }
            }
            // The block keeps the document range and the page height it starts at; paintPage
            // shifts by top − sourceTop to draw it there.
            m_layout.pages.last().blocks.append({index, source, end, m_y});
            m_y += end - source;
            source = end;
            if (source < height - 0.5) newPage();
        }
    }

    void placeBand(int bandIndex) {
        const ReportTemplate& page = *m_input.reportTemplate;
        // A marker whose index the template has no band for places nothing.
        if (bandIndex < 0 || bandIndex >= page.bands().size()) return;
        const ReportDataBand& source = page.bands()[bandIndex];
        ReportLayout::Band band;
        band.font.setFamily(QStringLiteral("sans-serif"));
        // Points to pixels at 96 per inch: 9 pt gives 12 px, never below 1.
        band.font.setPixelSize(std::max(1, qRound(source.fontPointSize * 96.0 / 72.0)));
        // Cell widths are fractions of the content width. Widths of zero or less share what is
        // left equally. Example: 0.3, 0.2, 0, 0 gives fixed 0.5, free 2, share 0.25.
        double fixed = 0;
        int free = 0;
        for (const ReportBandCell& cell : source.cells) {
            fixed += cell.width;
            free += cell.width <= 0 ? 1 : 0;
        }
        const double share = free > 0 ? std::max(0.0, 1.0 - fixed) / free : 0;
        // Widths adding to more than 1 are scaled down together. Example: 0.6, 0.6 with no free
        // cell gives scale 1/1.2, so each is 0.5.
        const double scale = fixed + share * free > 1 ? 1.0 / (fixed + share * free) : 1.0;
        double x = m_layout.content.left();
        for (const ReportBandCell& cell : source.cells) {
            const double width = (cell.width > 0 ? cell.width : share) * scale * m_layout.content.width();
            band.left.append(x);
            band.width.append(width);
            band.alignment.append(cell.alignment);
            x += width;
        }
        // A band with no cells for its index gets no rows but still takes a bands entry.
        band.cells = m_input.bandCells.value(bandIndex);
        const double lineHeight = QFontMetricsF(band.font).lineSpacing();
        // The band's index in m_layout.bands, appended only after its rows are placed, so the Rows
        // runs can name it beforehand.
        const int bandNumber = static_cast<int>(m_layout.bands.size());
        for (int row = 0; row < band.cells.size(); ++row) {
            int lines = 1;
            for (const QString& cell : std::as_const(band.cells[row]))
                lines = std::max(lines, lineCount(cell));
            // Lines are counted from <br tags. Two lines of 14 units give 28 + 4 = 32. The least
            // height is 16 + 4 = 20.
            const double height = std::max(lines * lineHeight, 16.0) + cellPadding;
            band.rowHeight.append(height);
            // A row is never split: it moves whole to a new sheet unless the sheet is empty.
            if (height > room() && !atPageTop()) newPage();
            QList<ReportLayout::Rows>& rows = m_layout.pages.last().rows;
            // A row extends the current run only if it is the same band and directly follows.
            // After newPage the sheet's list is empty, so a new run starts at that sheet's top.
            if (rows.isEmpty() || rows.last().band != bandNumber || rows.last().endRow != row)
                rows.append({bandNumber, row, row, m_y});
            rows.last().endRow = row + 1;
            m_y += height;
        }
        m_layout.bands.append(band);
    }

    const ReportLayoutInput& m_input;
    ReportLayout& m_layout;
    double m_y = 0;
};

// The picture sets used by paintCellHtml, built on first use and shared by every paint.
const GridPictures& reportPictures() {
    static const GridPictures pictures{{&checkedPictures(), &socialSecurityPictures(), &proposalPictures()},
                                       &checkIcons()};
    return pictures;
}

} // namespace

// The layout is returned as const and shared, so prepared reports and their copies can hold the
// same one.
std::shared_ptr<const ReportLayout> layOutReport(const ReportLayoutInput& input) {
    auto layout = std::make_shared<ReportLayout>();
    Builder(input, *layout).build();
    return layout;
}

void ReportLayout::paintPage(QPainter& painter, int page) const {
    // A page number out of range draws nothing.
    if (page < 0 || page >= pages.size()) return;
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), pageSize), Qt::white);
    const QImage overlay = overlays.value(pages[page].name);
    if (!overlay.isNull()) painter.drawImage(QRectF(QPointF(0, 0), pageSize), overlay);
    for (const Block& block : pages[page].blocks) {
        painter.save();
        // The document is shifted so sourceTop lands at block.top; the rectangle, in document
        // coordinates, limits drawing to the slice.
        painter.translate(content.left(), block.top - block.sourceTop);
        documents[block.document]->drawContents(
            &painter, QRectF(0, block.sourceTop, content.width(), block.sourceBottom - block.sourceTop));
        painter.restore();
    }
    const QPen rule(QColor(0xD0, 0xD0, 0xD0), 0.5);
    for (const Rows& rows : pages[page].rows) {
        const Band& band = bands[rows.band];
        QFont boldFont = band.font;
        boldFont.setBold(true);
        // One look serves every cell of the run; only its alignment changes per column.
        CellLook look{band.font, Qt::black, Qt::AlignLeft};
        double top = rows.top;
        for (int row = rows.firstRow; row < rows.endRow; ++row) {
            const QStringList& cells = band.cells[row];
            const double height = band.rowHeight[row];
            for (int column = 0; column < band.left.size() && column < cells.size(); ++column) {
                if (cells[column].isEmpty()) continue;
                const CellHtml cell = m_cells.parsed(cells[column]);
                const QRectF rect(band.left[column], top, band.width[column], height);
                const QList<CellTextRun>& runs = cell.lines.constFirst();
                // Cells with no picture, background, size, italic or underline, and only one line
                // and one run, skip paintCellHtml.
                if (!cell.hasPicture() && !cell.background.isValid() && cell.lines.size() == 1 &&
                    runs.size() == 1 && runs.first().pointSize == 0 && !runs.first().italic &&
                    !runs.first().underline) {
                    // Most cells are one run of text: drawn straight, as quick as bare text.
                    const CellTextRun& run = runs.first();
                    painter.setFont(run.bold ? boldFont : band.font);
                    painter.setPen(run.color.isValid() ? run.color : QColor(Qt::black));
                    // A cell's own alignment overrides the band column's.
                    const Qt::Alignment alignment = cell.alignment ? cell.alignment : band.alignment[column];
                    painter.drawText(rect.adjusted(3, 0, -3, 0),
                                     int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), run.text);
                    continue;
                }
                look.alignment = band.alignment[column];
                paintCellHtml(painter, rect.toRect(), cell, look, reportPictures());
            }
            top += height;
            // The rule is drawn under each row, across the whole content width.
            painter.setPen(rule);
            painter.drawLine(QPointF(content.left(), top), QPointF(content.right(), top));
        }
    }
    QFont footer(QStringLiteral("sans-serif"));
    footer.setPixelSize(10);
    painter.setFont(footer);
    painter.setPen(Qt::darkGray);
    // The footer sits 4 units under the content, in the strip reserved for it.
    painter.drawText(QRectF(content.left(), content.bottom() + 4, content.width(), footerHeight),
                     Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Page %1 / %2").arg(page + 1).arg(pages.size()));
    painter.restore();
}

QString PreparedDataBand::value(int row, const QString& field) const {
    const qsizetype column = fields.indexOf(field);
    // An unknown field or a row out of range gives an empty text; so does a row shorter than the
    // field list.
    if (column < 0 || row < 0 || row >= values.size()) return {};
    return values[row].value(column);
}

const PreparedDataBand* PreparedReport::band(const QString& dataSet) const {
    // The first band of that data set is returned, or nullptr when none printed it.
    for (const PreparedDataBand& printed : dataBands)
        if (printed.dataSet == dataSet) return &printed;
    return nullptr;
}

QString PreparedReport::pageName(int page) const {
    // Before a layout exists, or for a page out of range, the name is empty.
    return m_layout && page >= 0 && page < m_layout->pages.size() ? m_layout->pages[page].name : QString();
}

bool PreparedReport::hasOverlay(int page) const {
    return m_layout && !m_layout->overlays.value(pageName(page)).isNull();
}

int PreparedReport::pageCount() const {
    return m_layout ? static_cast<int>(m_layout->pages.size()) : 0;
}

QSizeF PreparedReport::pageSize() const {
    return m_layout ? m_layout->pageSize : QSizeF();
}

void PreparedReport::paintPage(QPainter& painter, int page) const {
    if (m_layout) m_layout->paintPage(painter, page);
}
