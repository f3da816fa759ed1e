#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

class QLabel;

// A panel with a caption band on top, an HTML text under it and a body for its controls. The caption
// and the text are kept exactly as set and shown only while not empty.
class CaptionPanel : public QFrame {
    Q_OBJECT
public:
    explicit CaptionPanel(QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);
    // Background of the caption band; an invalid colour gives back the panel's own.
    QColor captionColor() const { return m_captionColor; }
    void setCaptionColor(const QColor& color);

    // The HTML text shown under the caption (rendered, read back as set).
    QString htmlText() const { return m_htmlText; }
    void setHtmlText(const QString& text);

    // The area under the caption and the text that holds the panel's controls; it has no layout
    // until the panel's owner gives it one.
    QWidget* body() const { return m_body; }

private:
    QLabel* m_caption;
    QLabel* m_text;
    QWidget* m_body;
    QColor m_captionColor;
    QString m_htmlText;
};
