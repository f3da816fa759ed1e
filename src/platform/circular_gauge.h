#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// Writes a number with a digit format: "0" is a digit always written, "#" a digit written only when it
// matters, "." the place of the decimal comma, texts between double or single quotes are copied as
// they stand and so is any other character. The number goes where its first digit sign stands:
// 123 with 0"h" gives "123h", 2.5 with 0.0# gives "2,5". An empty format gives the general number form.
QString formatWithDigits(double value, const QString& format);

// A round gauge: a ring filled clockwise from the top in proportion to the value between the minimum
// and the maximum, the value written in its middle with the digit format. Values outside the range
// are kept and written as they are; the ring then shows empty or full.
class CircularGauge : public QWidget {
    Q_OBJECT
public:
    explicit CircularGauge(QWidget* parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);
    void setRange(double minimum, double maximum);

    // The digit format of the text in the middle (default "0").
    QString digitFormat() const { return m_digitFormat; }
    void setDigitFormat(const QString& format);
    // The text shown in the middle: the value in the digit format.
    QString text() const;
    // The part of the ring filled, from 0 to 1.
    double filledFraction() const;

    // The colours of the empty ring, of its filled part and of the text.
    QColor ringColor() const { return m_ringColor; }
    void setRingColor(const QColor& color);
    QColor progressColor() const { return m_progressColor; }
    void setProgressColor(const QColor& color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 100;
    QString m_digitFormat = QStringLiteral("0");
    QColor m_ringColor{0xE0, 0xE4, 0xEA};
    QColor m_progressColor{0x00, 0x80, 0xC0};
    QColor m_textColor{0x30, 0x30, 0x30};
};
