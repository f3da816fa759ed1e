/*
 * Builds a framed panel stacking a bold centred caption label, a word-wrapped rich-text label and
 * a body widget that takes all spare height. Both labels start hidden and are shown by their
 * setters only while their text is not empty.
 */
#include "platform/caption_panel.h"

#include <QLabel>
#include <QVBoxLayout>

CaptionPanel::CaptionPanel(QWidget* parent)
    : QFrame(parent), m_caption(new QLabel(this)), m_text(new QLabel(this)), m_body(new QWidget(this)) {
    setFrameShape(QFrame::StyledPanel);
    // Plain text, so markup in a caption shows as typed.
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setAlignment(Qt::AlignCenter);
    // Auto fill lets the Window colour set by setCaptionColor paint the band.
    m_caption->setAutoFillBackground(true);
    m_caption->setContentsMargins(4, 2, 4, 2);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_caption->hide();
    m_text->setTextFormat(Qt::RichText);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_text->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_caption);
    layout->addWidget(m_text);
    layout->addWidget(m_body, 1);
}

QString CaptionPanel::caption() const {
    return m_caption->text();
}

void CaptionPanel::setCaption(const QString& caption) {
    m_caption->setText(caption);
    m_caption->setVisible(!caption.isEmpty());
}

void CaptionPanel::setCaptionColor(const QColor& color) {
    m_captionColor = color;
    QPalette palette = m_caption->palette();
    // An invalid colour is stored as given but painted with the panel's own Window colour.
    palette.setColor(QPalette::Window, color.isValid() ? color : this->palette().color(QPalette::Window));
    m_caption->setPalette(palette);
}

void CaptionPanel::setHtmlText(const QString& text) {
    m_htmlText = text;
    m_text->setText(text);
    m_text->setVisible(!text.isEmpty());
}
