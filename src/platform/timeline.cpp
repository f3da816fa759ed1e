/*
 * Draws a date range as a horizontal band with coloured sections, month division ticks and labels,
 * and annotation lines with optional triangles and captions. Every setter calls update(), and
 * paintEvent draws from the stored lists. layout() works out all positions again at each use from
 * the font height and the widget size. sectionRect is shared by painting and by the tooltip
 * lookup, so what is drawn and what answers a hover always agree.
 */
#include "platform/timeline.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPolygonF>
#include <QToolTip>
#include <limits>

namespace {

// Keeps the band's ends clear of the widget's edges, leaving room for half of the first and last
// labels.
constexpr int sideMargin = 28;
// Height kept free above the band for a down-triangle marker.
constexpr int markerHeight = 8;
constexpr int tickLength = 6;
constexpr int gap = 2;

} // namespace

// Where each part of the control goes, from top to bottom: captions above, markers, the band,
// the division marks and labels, captions below.
struct TimelineControl::Layout {
    int lineHeight = 0;
    QRect band;
    int aboveCaptionTop = 0;
    int labelTop = 0;
    int belowCaptionTop = 0;
};

TimelineControl::TimelineControl(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TimelineControl::setRange(QDate start, QDate end) {
    m_start = start;
    m_end = end;
    update();
}

void TimelineControl::setDivisions(int divisions, int subdivisions) {
    // Negative counts become 0. Zero divisions shows none, because shownDivisions then returns -1.
    m_divisions = qMax(0, divisions);
    m_subdivisions = qMax(0, subdivisions);
    update();
}

void TimelineControl::setDivisionFormat(const QString& format) {
    m_divisionFormat = format;
    update();
}

// Gives shown + 1 labels, from division 0, and an empty list when shownDivisions is -1.
QStringList TimelineControl::divisionLabels() const {
    QStringList labels;
    for (int division = 0; division <= shownDivisions(); ++division)
        labels.append(divisionDate(division).toString(m_divisionFormat));
    return labels;
}

int TimelineControl::shownDivisions() const {
    // -1 means nothing is drawn. Example: start Jan 15, end Apr 10, 6 divisions: the count drops
    // from 6 while the date passes Apr 10 and stops at 2 (Mar 15), so three divisions are shown.
    if (m_divisions == 0 || !m_start.isValid() || m_start >= m_end) return -1;
    int last = m_divisions;
    while (last > 0 && divisionDate(last) > m_end)
        --last;
    return last;
}

void TimelineControl::addSection(const TimelineSection& section) {
    m_sections.append(section);
    update();
}

void TimelineControl::clearSections() {
    m_sections.clear();
    update();
}

void TimelineControl::addAnnotation(const TimelineAnnotation& annotation) {
    m_annotations.append(annotation);
    update();
}

void TimelineControl::clearAnnotations() {
    m_annotations.clear();
    update();
}

void TimelineControl::clear() {
    m_sections.clear();
    m_annotations.clear();
    update();
}

TimelineControl::Layout TimelineControl::layout() const {
    Layout parts;
    parts.lineHeight = fontMetrics().height();
    // This must match the band height in minimumSizeHint, which adds up the same parts. Example: a
    // 16 px line height gives max(20, 22) = 22.
    const int bandHeight = qMax(20, parts.lineHeight + 6);
    const int needed = minimumSizeHint().height();
    // Centres the content vertically when the widget is taller than needed, and pins it to the top
    // when it is shorter.
    const int top = qMax(0, (height() - needed) / 2);
    parts.aboveCaptionTop = top + gap;
    parts.band = QRect(sideMargin, parts.aboveCaptionTop + parts.lineHeight + gap + markerHeight,
                       qMax(0, width() - 2 * sideMargin), bandHeight);
    parts.labelTop = parts.band.bottom() + 1 + tickLength + 1;
    parts.belowCaptionTop = parts.labelTop + parts.lineHeight + gap;
    return parts;
}

// Month steps from the start: equal day spans would put two cuts in one month and skip another.
QDate TimelineControl::divisionDate(int division) const {
    return m_start.addMonths(division);
}

double TimelineControl::positionOf(QDate date, const Layout& layout) const {
    // Linear in days. Callers check that m_start < m_end, so the divisor is positive. Example: a
    // 100-day range on a band 500 px wide starting at x 28: day 30 maps to 28 + 150 = 178.
    return layout.band.left() + double(layout.band.width()) * m_start.daysTo(date) / m_start.daysTo(m_end);
}

QRect TimelineControl::sectionRect(int index) const {
    // An empty rectangle for a bad index, a missing or empty range, an invalid date, or a section
    // wholly outside the range. Otherwise the section is clipped to the range.
    if (index < 0 || index >= m_sections.size() || !m_start.isValid() || m_start >= m_end) return {};
    const TimelineSection& section = m_sections.at(index);
    if (!section.start.isValid() || !section.end.isValid()) return {};
    const QDate from = qMax(section.start, m_start);
    const QDate to = qMin(section.end, m_end);
    if (from >= to) return {};
    const Layout parts = layout();
    const int left = qRound(positionOf(from, parts));
    const int right = qRound(positionOf(to, parts));
    // The width can be 0 for a section shorter than a pixel. paintEvent skips such sections.
    return QRect(left, parts.band.top(), right - left, parts.band.height());
}

QString TimelineControl::hintAt(const QPoint& point) const {
    // Searches from last to first, so where sections overlap, the one painted last (on top) gives
    // the hint.
    for (int index = int(m_sections.size()) - 1; index >= 0; --index)
        if (sectionRect(index).contains(point)) return m_sections.at(index).hint;
    return {};
}

QSize TimelineControl::sizeHint() const {
    return {400, minimumSizeHint().height()};
}

QSize TimelineControl::minimumSizeHint() const {
    const int lineHeight = fontMetrics().height();
    const int bandHeight = qMax(20, lineHeight + 6);
    return {2 * sideMargin + 40, gap + lineHeight + gap + markerHeight + bandHeight + tickLength + 2 +
                                     lineHeight + gap + lineHeight + gap};
}

bool TimelineControl::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString hint = hintAt(help->pos());
        // The event counts as handled either way. With no hint, any tooltip already showing is
        // hidden.
        if (hint.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), hint, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void TimelineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Layout parts = layout();
    const QPalette& colours = palette();
    painter.fillRect(parts.band, colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawRect(parts.band.adjusted(0, 0, -1, -1));
    // The empty band frame is drawn even when the range is missing.
    if (!m_start.isValid() || m_start >= m_end) return;

    for (int index = 0; index < m_sections.size(); ++index) {
        const QRect area = sectionRect(index);
        if (area.isEmpty()) continue;
        const TimelineSection& section = m_sections.at(index);
        painter.fillRect(area, section.color);
        painter.setPen(colours.color(QPalette::Text));
        // Four pixels are taken off so the elided caption does not touch the section's edges.
        painter.drawText(area, Qt::AlignCenter,
                         fontMetrics().elidedText(section.caption, Qt::ElideRight, area.width() - 4));
    }
    paintDivisions(painter, parts);
    for (const TimelineAnnotation& annotation : m_annotations)
        paintAnnotation(painter, parts, annotation);
}

void TimelineControl::paintDivisions(QPainter& painter, const Layout& parts) const {
    const int shown = shownDivisions();
    if (shown < 0) return;
    painter.setPen(palette().color(QPalette::WindowText));
    const int tickTop = parts.band.bottom() + 1;
    int lastLabelRight = std::numeric_limits<int>::min();
    for (int division = 0; division <= shown; ++division) {
        const double x = positionOf(divisionDate(division), parts);
        painter.drawLine(QPointF(x, tickTop), QPointF(x, tickTop + tickLength));
        if (division < shown) {
            const double next = positionOf(divisionDate(division + 1), parts);
            // Draws m_subdivisions - 1 half-length ticks between each pair of divisions: 4 gives
            // ticks at the quarters, while 0 or 1 gives none.
            for (int part = 1; part < m_subdivisions; ++part) {
                const double minor = x + (next - x) * part / m_subdivisions;
                painter.drawLine(QPointF(minor, tickTop), QPointF(minor, tickTop + tickLength / 2));
            }
        }
        // Labels that would run into the previous one are left out.
        const QString label = divisionDate(division).toString(m_divisionFormat);
        const int labelWidth = fontMetrics().horizontalAdvance(label);
        const int left = qRound(x) - labelWidth / 2;
        // lastLabelRight moves only when a label is drawn, so a skipped label never blocks the one
        // after it. A label is also skipped when it would cross the widget's edge.
        if (left < lastLabelRight + 6 || left < 0 || left + labelWidth > width()) continue;
        painter.drawText(QRect(left, parts.labelTop, labelWidth, parts.lineHeight), Qt::AlignCenter, label);
        lastLabelRight = left + labelWidth;
    }
}

void TimelineControl::paintAnnotation(QPainter& painter, const Layout& parts,
                                      const TimelineAnnotation& annotation) const {
    // Both ends of the range are included.
    if (!annotation.date.isValid() || annotation.date < m_start || annotation.date > m_end) return;
    const double x = positionOf(annotation.date, parts);
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setPen(ink);
    painter.drawLine(QPointF(x, parts.band.top()), QPointF(x, parts.band.bottom()));
    // The triangle fills the markerHeight strip above the band, with a 10 px base and its point at
    // the band's top.
    if (annotation.marker == TimelineAnnotation::Marker::DownTriangle) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(ink);
        const double top = parts.band.top() - markerHeight;
        painter.drawPolygon(
            QPolygonF({QPointF(x - 5, top), QPointF(x + 5, top), QPointF(x, parts.band.top())}));
        painter.restore();
    }
    if (annotation.caption.isEmpty()) return;
    // The caption is capped at the widget's width, centred on the line and then kept inside the
    // widget. Example: widget 400, caption 100, x 20: left becomes -30, which is clamped to 0.
    const int captionWidth = qMin(fontMetrics().horizontalAdvance(annotation.caption) + 4, width());
    const int left = qBound(0, qRound(x) - captionWidth / 2, width() - captionWidth);
    const int top =
        annotation.place == TimelineAnnotation::Place::Above ? parts.aboveCaptionTop : parts.belowCaptionTop;
    painter.drawText(QRect(left, top, captionWidth, parts.lineHeight), Qt::AlignCenter,
                     fontMetrics().elidedText(annotation.caption, Qt::ElideRight, captionWidth));
}
