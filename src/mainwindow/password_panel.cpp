/*
 * Builds and drives a panel that covers a page while the open work file is locked, and compares
 * the typed text with the file's password. createPasswordPanel has to run first: it creates the
 * hidden panel, its two event filters and its connections, and every other method uses the widgets
 * it stores. preparePasswordPanel then stretches and raises the panel for a given file but does
 * not show it. The unlock button and Enter both reach bttnPasswordClick, a mouse press in the edit
 * reaches editPasswordClick through a filter, and the cancel button gives the file up and moves to
 * the files page.
 */
#include "mainwindow/password_panel.h"
#include "mainwindow/work_file_window.h"

#include "mainwindow/main_window.h"
#include "pages/navigation_bar_layout.h"
#include "pages/page_activation.h"
#include "platform/handler_guard.h"
#include "store/variables.h"
#include "store/work_file_open.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Keeps a widget over the whole of its parent: the panel lies outside the page's layout, which would
// otherwise leave it at the size the page had when the file was opened.
class CoversParent : public QObject {
public:
    // The filter watches the parent, while the filter object itself is owned by the cover, so it
    // is deleted with the panel. The cover must already have a parent widget when this runs.
    explicit CoversParent(QWidget* cover) : QObject(cover), m_cover(cover) {
        cover->parentWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only resizes are acted on. Passing the event on to the base filter returns false, so the
        // parent still handles its own resize normally.
        if (event->type() == QEvent::Resize) m_cover->setGeometry(m_cover->parentWidget()->rect());
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_cover;
};

// A click into the password edit starts the typing anew.
class ClickClearsPassword : public QObject {
public:
    ClickClearsPassword(PasswordPanel* panel, QObject* parent) : QObject(parent), m_panel(panel) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The handler runs through runGuarded, like the connected slots elsewhere.
        if (event->type() == QEvent::MouseButtonPress) runGuarded([this] { m_panel->editPasswordClick(); });
        // Returning false lets the press reach the edit, so the edit still takes focus and places
        // its caret after the text has been cleared.
        return false;
    }

private:
    PasswordPanel* m_panel;
};

} // namespace

// The edit's palette is copied and only its Base role, the background of the text area, is changed
// before the palette is set back.
void paintPasswordEdit(QLineEdit* edit, const QColor& colour) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, colour);
    edit->setPalette(palette);
}

void PasswordPanel::createPasswordPanel(QWidget* parent) {
    pnlPassword = new QWidget(parent);
    pnlPassword->setObjectName(QStringLiteral("pnlPassword"));
    // Filling the background makes the panel hide the page underneath instead of letting it show
    // through.
    pnlPassword->setAutoFillBackground(true);

    auto* caption = new QLabel(QStringLiteral("Mot de passe"), pnlPassword);
    editPassword = new QLineEdit(pnlPassword);
    editPassword->setObjectName(QStringLiteral("editPassword"));
    editPassword->setEchoMode(QLineEdit::Password);
    editPassword->setAlignment(Qt::AlignCenter);
    QFont font = editPassword->font();
    font.setPointSize(12);
    editPassword->setFont(font);
    AdvGlowButton1 = new QPushButton(QStringLiteral("Annuler"), pnlPassword);
    AdvGlowButton1->setObjectName(QStringLiteral("AdvGlowButton1"));
    bttnPassword = new QPushButton(QStringLiteral("Déverouiller"), pnlPassword);
    bttnPassword->setObjectName(QStringLiteral("bttnPassword"));
    labelPasswordName = new QLabel(pnlPassword);
    labelPasswordName->setObjectName(QStringLiteral("labelPasswordName"));
    labelPasswordFile = new QLabel(pnlPassword);
    labelPasswordFile->setObjectName(QStringLiteral("labelPasswordFile"));

    // Rows 0 and 6 and columns 0 and 3 take all the spare space, so the controls in columns 1 and
    // 2 stay centred at any panel size.
    auto* layout = new QGridLayout(pnlPassword);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(3, 1);
    layout->addWidget(caption, 1, 1, 1, 2);
    layout->addWidget(editPassword, 2, 1, 1, 2);
    layout->addWidget(AdvGlowButton1, 3, 1);
    layout->addWidget(bttnPassword, 3, 2);
    layout->addWidget(labelPasswordName, 4, 1, 1, 2);
    layout->addWidget(labelPasswordFile, 5, 1, 1, 2);
    layout->setRowStretch(6, 1);
    // The panel starts hidden. CoversParent attaches to it now, so later resizes of the page keep
    // the panel the same size as the page.
    pnlPassword->hide();
    new CoversParent(pnlPassword);

    // pnlPassword is the context object, so these connections end when the panel is destroyed.
    QObject::connect(bttnPassword, &QPushButton::clicked, pnlPassword,
                     guarded([this] { bttnPasswordClick(); }));
    QObject::connect(editPassword, &QLineEdit::returnPressed, pnlPassword,
                     guarded([this] { bttnPasswordClick(); }));
    QObject::connect(AdvGlowButton1, &QPushButton::clicked, pnlPassword,
                     guarded([this] { AdvGlowButton1Click(); }));
    // The filter is parented to the edit, so it lives exactly as long as the edit does.
    editPassword->installEventFilter(new ClickClearsPassword(this, editPassword));
}

void PasswordPanel::preparePasswordPanel(const QString& fileName) {
    // The geometry is set here because CoversParent only reacts to later resize events, and the
    // page may have changed size since the panel was created.
    pnlPassword->setGeometry(pnlPassword->parentWidget()->rect());
    pnlPassword->raise();
    labelPasswordFile->setText(fileName);
    // Clearing the edit and painting it white removes whatever a previous refused attempt left
    // behind.
    editPassword->clear();
    paintPasswordEdit(editPassword, Qt::white);
}

void PasswordPanel::bttnPasswordClick() {
    // The comparison is exact and case-sensitive. A refused text stays in the edit, shown in the
    // error colour, until the next click clears it.
    if (motDePasseFichier() != editPassword->text()) {
        paintPasswordEdit(editPassword, qColorFromPlatform(couleurErreurMotDePasse));
        return;
    }
    // The navigation bar comes back as the settings lay it out (shown or hidden by the user).
    disposeBarreNavigation();
    pnlPassword->hide();
    Form1->pnlTop->show();
    // The dashboard behind the panel kept its figures back until now.
    if (Form1->pageControl->currentWidget() == Form1->pageTableauDeBord) Form1->pageTableauDeBordShow();
}

void PasswordPanel::editPasswordClick() {
    editPassword->clear();
    paintPasswordEdit(editPassword, Qt::white);
}

void PasswordPanel::AdvGlowButton1Click() {
    // The file is given up first, and only then is the files page activated.
    leaveNoWorkFileOpen();
    activeOnglet(Form1->pageFichiers);
}
