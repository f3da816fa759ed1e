#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

// A coloured stretch of the time line with its caption (written in its middle) and its hint (shown
// when the mouse rests on it).
struct TimelineSection {
    QDate start;
    QDate end;
    QColor color;
    QString caption;
    QString hint;

    bool operator==(const TimelineSection& other) const = default;
};

// A date pointed out on the time line, with its caption above or below the line.
struct TimelineAnnotation {
    enum class Marker { Line, DownTriangle };
    enum class Place { Above, Below };

    QDate date;
    QString caption;
    Marker marker = Marker::Line;
    Place place = Place::Above;

    bool operator==(const TimelineAnnotation& other) const = default;
};

// A read-only horizontal time line between two dates: a band holding coloured sections, divisions
// marked and labelled under it, and annotations pointing at dates. Parts outside the range are not
// drawn.
class TimelineControl : public QWidget {
    Q_OBJECT
public:
    explicit TimelineControl(QWidget* parent = nullptr);

    QDate rangeStart() const { return m_start; }
    QDate rangeEnd() const { return m_end; }
    // The dates at the two ends of the line; nothing is drawn on it while the end is not after the start.
    void setRange(QDate start, QDate end);

    // The range cut every month from its start, `divisions` times at most (cuts past the end are left
    // out), each cut labelled with the division format and each month cut into `subdivisions` smaller
    // parts; 0 divisions draws no mark.
    int divisions() const { return m_divisions; }
    int subdivisions() const { return m_subdivisions; }
    void setDivisions(int divisions, int subdivisions);
    // The date format of the division labels, in Qt's notation (default "MM yyyy").
    QString divisionFormat() const { return m_divisionFormat; }
    void setDivisionFormat(const QString& format);
    // The labels written at the cuts, from the start to the end of the range.
    QStringList divisionLabels() const;

    const QList<TimelineSection>& sections() const { return m_sections; }
    void addSection(const TimelineSection& section);
    void clearSections();
    const QList<TimelineAnnotation>& annotations() const { return m_annotations; }
    void addAnnotation(const TimelineAnnotation& annotation);
    void clearAnnotations();
    // Removes every section and annotation; the range and divisions stay.
    void clear();

    // The rectangle the section fills, in the control's coordinates; empty when it lies outside the
    // range or there is no such section.
    QRect sectionRect(int index) const;
    // The hint of the last section under the point; empty over none.
    QString hintAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layout;
    Layout layout() const;
    QDate divisionDate(int division) const;
    // The last division that lies within the range; -1 when none is drawn.
    int shownDivisions() const;
    double positionOf(QDate date, const Layout& layout) const;
    void paintDivisions(QPainter& painter, const Layout& layout) const;
    void paintAnnotation(QPainter& painter, const Layout& layout, const TimelineAnnotation& annotation) const;

    QDate m_start;
    QDate m_end;
    int m_divisions = 0;
    int m_subdivisions = 0;
    QString m_divisionFormat = QStringLiteral("MM yyyy");
    QList<TimelineSection> m_sections;
    QList<TimelineAnnotation> m_annotations;
};
