/*
 * Builds the anchored data-protection popup, whose tab widget, with its bar hidden, holds three
 * pages. The pages are a main page, a page that locks or unlocks the work file and a page that
 * changes its password; only the arrow buttons and the opening switch between them. Both Valider
 * buttons first compare the typed password with motDePasseFichier and, on a mismatch, paint the
 * field red and stop. Otherwise they write one column of the file table's row with id 1, show the
 * files page again and close the popup. openProtectionPopup uses controls that
 * createProtectionPopup makes, so creation must come first.
 */
#include "dialogs/protection_popup.h"

#include "mainwindow/main_window.h"
#include "mainwindow/password_panel.h"
#include "platform/anchored_popup.h"
#include "platform/handler_guard.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "store/base64.h"
#include "store/variables.h"
#include "store/work_file_open.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Gives back the same pointer with its own type, so creating and naming a control fit in one
// expression.
template <class Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Marks a refused field in the error colour; entering a page repaints its fields white.
void paintRefused(QLineEdit* edit) {
    paintPasswordEdit(edit, qColorFromPlatform(couleurErreurMotDePasse));
}

QLineEdit* passwordEdit(QWidget* sheet, const char* name) {
    auto* edit = named(new QLineEdit(sheet), name);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QToolButton* sheetButton(QWidget* sheet, const char* name, Qt::ArrowType arrow) {
    auto* button = named(new QToolButton(sheet), name);
    button->setArrowType(arrow);
    return button;
}

// Writes one column of the file's single row; an error box when the write failed.
bool writeFileRow(const QString& sql, const QString& value) {
    SqlStatement update(Form1->DB, sql);
    update.bind(1, value);
    // On success no message is shown; the caller goes on to refresh the files page and close.
    if (update.execute()) return true;
    interaction().error(QStringLiteral("La protection du fichier n'a pas pu être enregistrée : ") +
                        Form1->DB.lastError());
    return false;
}

} // namespace

void ProtectionPopupControls::createProtectionPopup(QWidget* owner) {
    auto* panel = named(new QFrame(owner), "Panel11");
    auto* title = new QLabel(QStringLiteral("Protection des données"), panel);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    SecurityTabs = named(new QTabWidget(panel), "SecurityTabs");
    // With the bar hidden, pages change only through setCurrentWidget calls.
    SecurityTabs->tabBar()->hide();

    SecurityMainTab = named(new QWidget(SecurityTabs), "SecurityMainTab");
    AdvMetroButton9 = sheetButton(SecurityMainTab, "AdvMetroButton9", Qt::RightArrow);
    Label24 = named(new QLabel(SecurityMainTab), "Label24");
    AdvMetroButton10 = sheetButton(SecurityMainTab, "AdvMetroButton10", Qt::RightArrow);
    auto* mainLayout = new QGridLayout(SecurityMainTab);
    mainLayout->addWidget(AdvMetroButton9, 0, 0);
    mainLayout->addWidget(Label24, 0, 1);
    mainLayout->addWidget(AdvMetroButton10, 1, 0);
    mainLayout->addWidget(new QLabel(QStringLiteral("Changer le mot de passe"), SecurityMainTab), 1, 1);

    SecurityPasswordTab = named(new QWidget(SecurityTabs), "SecurityPasswordTab");
    editPasswordActual = passwordEdit(SecurityPasswordTab, "editPasswordActual");
    // Named apart from the Manager page's button of the same member name.
    bttnProposPrestations =
        named(new QPushButton(QStringLiteral("Valider"), SecurityPasswordTab), "bttnSecurityLock");
    AdvMetroButton11 = sheetButton(SecurityPasswordTab, "AdvMetroButton11", Qt::LeftArrow);
    auto* lockLayout = new QVBoxLayout(SecurityPasswordTab);
    auto* lockHint = new QLabel(
        QStringLiteral("Votre mot de passe maitre est indispensable pour continuer :"), SecurityPasswordTab);
    auto* noPasswordHint =
        new QLabel(QStringLiteral("Si vous n'avez pas encore défini de mot de passe, cliquez "
                                  "simplement sur le bouton Valider."),
                   SecurityPasswordTab);
    noPasswordHint->setWordWrap(true);
    // The list order is the vertical order of the lock page.
    for (QWidget* control : std::initializer_list<QWidget*>{AdvMetroButton11, lockHint, editPasswordActual,
                                                            noPasswordHint, bttnProposPrestations})
        lockLayout->addWidget(control);

    SecurityPasswordChangeTab = named(new QWidget(SecurityTabs), "SecurityPasswordChangeTab");
    Edit1 = passwordEdit(SecurityPasswordChangeTab, "Edit1");
    editPasswordNew = passwordEdit(SecurityPasswordChangeTab, "editPasswordNew");
    editPasswordNewConfirm = passwordEdit(SecurityPasswordChangeTab, "editPasswordNewConfirm");
    AdvGlowButton1 =
        named(new QPushButton(QStringLiteral("Valider"), SecurityPasswordChangeTab), "AdvGlowButton1");
    AdvMetroButton12 = sheetButton(SecurityPasswordChangeTab, "AdvMetroButton12", Qt::LeftArrow);
    auto* changeLayout = new QGridLayout(SecurityPasswordChangeTab);
    changeLayout->addWidget(AdvMetroButton12, 0, 0);
    changeLayout->addWidget(new QLabel(QStringLiteral("Mot de passe actuel"), SecurityPasswordChangeTab), 1,
                            0);
    changeLayout->addWidget(Edit1, 1, 1);
    changeLayout->addWidget(new QLabel(QStringLiteral("Nouveau mot de passe"), SecurityPasswordChangeTab), 2,
                            0);
    changeLayout->addWidget(editPasswordNew, 2, 1);
    changeLayout->addWidget(new QLabel(QStringLiteral("Confirmation"), SecurityPasswordChangeTab), 3, 0);
    changeLayout->addWidget(editPasswordNewConfirm, 3, 1);
    changeLayout->addWidget(AdvGlowButton1, 4, 1);

    // Pages are added in order; their empty titles never show because the bar is hidden.
    SecurityTabs->addTab(SecurityMainTab, QString());
    SecurityTabs->addTab(SecurityPasswordTab, QString());
    SecurityTabs->addTab(SecurityPasswordChangeTab, QString());
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(title);
    panelLayout->addWidget(SecurityTabs);
    ProtectionPopup = named(new AnchoredPopup(owner), "ProtectionPopup");
    ProtectionPopup->setContent(panel);

    // Each handler is wrapped by guarded and connected with the popup as context, so the
    // connection ends with the popup.
    const auto onClick = [this](QAbstractButton* button, void (ProtectionPopupControls::*handler)()) {
        QObject::connect(button, &QAbstractButton::clicked, ProtectionPopup,
                         guarded([this, handler] { (this->*handler)(); }));
    };
    onClick(AdvMetroButton9, &ProtectionPopupControls::AdvMetroButton9Click);
    onClick(AdvMetroButton10, &ProtectionPopupControls::AdvMetroButton10Click);
    onClick(AdvMetroButton11, &ProtectionPopupControls::AdvMetroButton11Click);
    onClick(AdvMetroButton12, &ProtectionPopupControls::AdvMetroButton12Click);
    onClick(bttnProposPrestations, &ProtectionPopupControls::bttnProposPrestationsClick);
    onClick(AdvGlowButton1, &ProtectionPopupControls::AdvGlowButton1Click);
}

void ProtectionPopupControls::openProtectionPopup(QWidget* anchor) {
    // The label offers the opposite of the current lock state, read again at each opening.
    Label24->setText(fichierVerrouille() ? QStringLiteral("Désactiver le verrouillage...")
                                         : QStringLiteral("Activer le verrouillage..."));
    // The popup always reopens on the main page, whatever page was left.
    SecurityTabs->setCurrentWidget(SecurityMainTab);
    ProtectionPopup->popupAtControl(anchor, AnchoredPopup::Direction::BelowCentre);
}

void ProtectionPopupControls::AdvMetroButton9Click() {
    SecurityTabs->setCurrentWidget(SecurityPasswordTab);
    // The page is cleared on every entry, so an earlier entry or red mark does not stay.
    SecurityPasswordTabShow();
}

void ProtectionPopupControls::AdvMetroButton10Click() {
    SecurityTabs->setCurrentWidget(SecurityPasswordChangeTab);
    SecurityPasswordChangeTabShow();
}

void ProtectionPopupControls::AdvMetroButton11Click() {
    SecurityTabs->setCurrentWidget(SecurityMainTab);
}

void ProtectionPopupControls::AdvMetroButton12Click() {
    SecurityTabs->setCurrentWidget(SecurityMainTab);
}

void ProtectionPopupControls::SecurityPasswordTabShow() {
    editPasswordActual->clear();
    paintPasswordEdit(editPasswordActual, Qt::white);
}

void ProtectionPopupControls::SecurityPasswordChangeTabShow() {
    for (QLineEdit* edit : {Edit1, editPasswordNew, editPasswordNewConfirm}) {
        edit->clear();
        paintPasswordEdit(edit, Qt::white);
    }
}

void ProtectionPopupControls::bttnProposPrestationsClick() {
    if (motDePasseFichier() != editPasswordActual->text()) {
        // On a mismatch the popup stays open on this page with the field in red.
        paintRefused(editPasswordActual);
        return;
    }
    // Writes the opposite of the current state, "1" when unlocked and "0" when locked, so one
    // button both locks and unlocks.
    if (!writeFileRow(QStringLiteral("UPDATE file SET f_locked = ? WHERE f_id = 1;"),
                      fichierVerrouille() ? QStringLiteral("0") : QStringLiteral("1")))
        return;
    // Runs only after the write succeeded; a failed write leaves the popup open after the error
    // box.
    Form1->pageFichiersShow();
    ProtectionPopup->closePopup();
}

void ProtectionPopupControls::AdvGlowButton1Click() {
    // Checks run in field order: the current password, then the confirmation; each field that
    // passes is painted white again.
    if (motDePasseFichier() != Edit1->text()) {
        paintRefused(Edit1);
        return;
    }
    paintPasswordEdit(Edit1, Qt::white);
    if (editPasswordNew->text() != editPasswordNewConfirm->text()) {
        paintRefused(editPasswordNewConfirm);
        return;
    }
    paintPasswordEdit(editPasswordNewConfirm, Qt::white);
    const QString password = editPasswordNew->text();
    // Stored in the Windows code page of the earlier releases: a character outside it would come back
    // as another one, and the owner's own password would no longer unlock the file.
    if (passwordFromStored(passwordToStored(password)) != password) {
        paintRefused(editPasswordNew);
        interaction().warning(
            QStringLiteral("Le mot de passe contient des caractères qui ne peuvent pas être "
                           "enregistrés : utilisez des lettres, des chiffres et des signes "
                           "usuels.\r\rLe mot de passe n'a pas été changé."));
        return;
    }
    // The stored form is written, the same form passwordFromStored was checked to turn back into
    // the typed password.
    if (!writeFileRow(QStringLiteral("UPDATE file SET f_password = ? WHERE f_id = 1;"),
                      passwordToStored(password)))
        return;
    // The files page is shown again and the popup closed only when the write succeeded.
    Form1->pageFichiersShow();
    ProtectionPopup->closePopup();
}
