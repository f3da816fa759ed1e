/*
 * Builds the hidden form that hosts the small record editors and wires their buttons. Each
 * editor's fields are created as members, laid out by newPanel in a form panel that ends with an
 * optional save button, and wrapped in an AnchoredPopup parented to this form. The constructor
 * runs creation before any of the connection passes, so every member widget exists before a signal
 * is wired to it. The delete buttons of the main window's pages go through askRemoval with the
 * pressed button, and the confirmation button runs AdvGlowButton2Click. ClearEmployeForm resets
 * the employee editor between uses.
 */
#include "dialogs/record_popups.h"

#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "platform/anchored_popup.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/money_edit.h"
#include "platform/wheel_guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The single global instance pointer; it starts null here, so code that reads it must run only
// after it has been assigned.
TForm24* Form24 = nullptr;

namespace {

// One row of a popup's form: an empty label makes the field span the whole row, any other label is
// shown to its left.
struct PopupRow {
    QString label;
    // Not owned by the row; the widget's parent is the owner given to the factory that made it.
    QWidget* field;
};

// A popup's panel holding its fields in a form, then its save button when it has one.
QFrame* newPanel(QWidget* owner, const char* name, std::initializer_list<PopupRow> rows,
                 QWidget* save = nullptr) {
    // The panel is parented to the owner and the form layout to the panel, so the widgets the rows
    // add are reparented into this panel.
    auto* panel = new QFrame(owner);
    // fromLatin1 expects a plain ASCII object name such as "Panel4".
    panel->setObjectName(QString::fromLatin1(name));
    auto* form = new QFormLayout(panel);
    for (const PopupRow& row : rows) {
        // An empty label picks the one-argument addRow, which lets the widget take the full width
        // instead of leaving an empty label column.
        if (row.label.isEmpty())
            form->addRow(row.field);
        else
            form->addRow(row.label, row.field);
    }
    // Added after all the rows, so the save button is always the last, full-width row; popups
    // built without one, such as PaiementsPopup, end at their last field.
    if (save) form->addRow(save);
    return panel;
}

// Every save button shares the same caption and differs only by its object name, which the click
// handlers are wired to by member, not by text.
QPushButton* saveButton(QWidget* owner, const char* name) {
    return newButton(owner, name, QString(), QStringLiteral("Enregistrer"));
}

// The label gets no object name, so it is a plain heading that no code looks up or changes later.
QLabel* caption(QWidget* owner, const QString& text) {
    return newLabel(owner, nullptr, text);
}

} // namespace

// The connection passes dereference the members createPopups assigns, so createPopups must stay
// first; a connect on a still-null widget would fail.
TForm24::TForm24(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form24"));
    createPopups();
    connectPopups();
    connectOpeners();
    connectStaffPopups();
    connectPopupShowAndClose();
    connectProposalPopups();
}

// The popup is parented to this form, so it is destroyed with the form; the panel becomes its
// content.
AnchoredPopup* TForm24::newPopup(const char* name, QFrame* panel) {
    auto* popup = new AnchoredPopup(this);
    popup->setObjectName(QString::fromLatin1(name));
    popup->setContent(panel);
    installWheelGuard(popup);
    return popup;
}

// Each block assigns its field members before calling newPanel, because the row list reads those
// members; a field created after its panel would leave a null widget in the form.
void TForm24::createPopups() {
    structureNom = newLineEdit(this, "structureNom");
    AdvMetroButton1 = saveButton(this, "AdvMetroButton1");
    StructurePopup = newPopup(
        "StructurePopup",
        newPanel(this, "Panel1",
                 {{QString(), caption(this, QStringLiteral("Structure"))}, {QString(), structureNom}},
                 AdvMetroButton1));

    prenom = newLineEdit(this, "prenom", QStringLiteral("Prénom"));
    nom = newLineEdit(this, "nom", QStringLiteral("Nom"));
    adresse = newLineEdit(this, "adresse", QStringLiteral("Adresse"));
    cp = newLineEdit(this, "cp", QStringLiteral("Code Postal"));
    ville = newLineEdit(this, "ville", QStringLiteral("Ville"));
    lieuDeNaissance = newLineEdit(this, "lieuDeNaissance", QStringLiteral("Lieu de naissance"));
    nir = newLineEdit(this, "nir", QStringLiteral("Numéro de Sécurité Sociale"));
    fonction = newLineEdit(this, "fonction", QStringLiteral("Fonction"));
    dob = newDatePicker(this, "dob");
    bttnEmployeValider = saveButton(this, "bttnEmployeValider");
    EmployePopup = newPopup("EmployePopup", newPanel(this, "Panel2",
                                                     {{QString(), prenom},
                                                      {QString(), nom},
                                                      {QString(), adresse},
                                                      {QString(), cp},
                                                      {QString(), ville},
                                                      {QString(), lieuDeNaissance},
                                                      {QString(), dob},
                                                      {QString(), nir},
                                                      {QString(), fonction}},
                                                     bttnEmployeValider));

    // The payments grid shown by PaiementsPopup, which has no save button; GrillePaiementsMouseUp
    // handles clicks on its rows instead.
    GrillePaiements = newGrid(this, "GrillePaiements", 5, 2);
    // One width for each of the grid's five columns; the last two are given a width of 0.
    GrillePaiements->setColumnWidths({40, 200, 200, 0, 0});
    PaiementsPopup = newPopup(
        "PaiementsPopup",
        newPanel(this, "Panel3",
                 {{QString(), caption(this, QStringLiteral("Paiements"))}, {QString(), GrillePaiements}}));

    cbContratsFraisType = newComboBox(this, "cbContratsFraisType");
    Label38 = newLabel(this, "Label38", QStringLiteral("Montant :"));
    meContratsFraisMontant = newMoneyEdit(this, "meContratsFraisMontant");
    editContratsFraisNote = newLineEdit(this, "editContratsFraisNote", QStringLiteral("Note"));
    AdvMetroButton3 = saveButton(this, "AdvMetroButton3");
    {
        // The amount row is left out of the list so that its label can be the Label38 member
        // rather than a plain string label.
        QFrame* panel = newPanel(
            this, "Panel4",
            {{QStringLiteral("Catégorie :"), cbContratsFraisType}, {QString(), editContratsFraisNote}},
            AdvMetroButton3);
        // newPanel always installs a QFormLayout, so the cast holds. Inserting at index 1 puts the
        // amount between the category (row 0) and the note, giving the order category, amount,
        // note, save; Label38 stays reachable so cbContratsFraisTypeClick can switch its text
        // between "Km :" and "Montant :".
        static_cast<QFormLayout*>(panel->layout())->insertRow(1, Label38, meContratsFraisMontant);
        ContratAjoutFrais = newPopup("ContratAjoutFrais", panel);
    }

    dtpPeriodesGestionDebut = newDatePicker(this, "dtpPeriodesGestionDebut");
    dtpPeriodesGestionFin = newDatePicker(this, "dtpPeriodesGestionFin");
    editPeriodesGestionNotes = newLineEdit(this, "editPeriodesGestionNotes");
    // These three day counts use money editors although they hold counts; AdvMetroButton4Click
    // requires them to be whole numbers.
    dtpPeriodesGestionConges = newMoneyEdit(this, "dtpPeriodesGestionConges");
    dtpPeriodesFranchiseSalaires = newMoneyEdit(this, "dtpPeriodesFranchiseSalaires");
    dtpPeriodesDelaiAttente = newMoneyEdit(this, "dtpPeriodesDelaiAttente");
    // The counts of a first period: no franchise yet, the usual seven waiting days.
    dtpPeriodesGestionConges->setText(QStringLiteral("0"));
    dtpPeriodesFranchiseSalaires->setText(QStringLiteral("0"));
    dtpPeriodesDelaiAttente->setText(QStringLiteral("7"));
    AdvMetroButton4 = saveButton(this, "AdvMetroButton4");
    ArchivesPopup = newPopup("ArchivesPopup",
                             newPanel(this, "Panel5",
                                      {{QStringLiteral("Début :"), dtpPeriodesGestionDebut},
                                       {QStringLiteral("Fin :"), dtpPeriodesGestionFin},
                                       {QStringLiteral("Notes:"), editPeriodesGestionNotes},
                                       {QStringLiteral("Franchise congés payés :"), dtpPeriodesGestionConges},
                                       {QStringLiteral("Franchise salaires :"), dtpPeriodesFranchiseSalaires},
                                       {QStringLiteral("Délai d'attente :"), dtpPeriodesDelaiAttente}},
                                      AdvMetroButton4));

    editEmployeursAjoutRapideNom = newLineEdit(this, "editEmployeursAjoutRapideNom");
    editEmployeursAjoutRapideEmail = newLineEdit(this, "editEmployeursAjoutRapideEmail");
    editEmployeursAjoutRapideInterlocuteur = newLineEdit(this, "editEmployeursAjoutRapideInterlocuteur");
    editEmployeursAjoutRapideAdresse = newLineEdit(this, "editEmployeursAjoutRapideAdresse");
    editEmployeursAjoutRapideCP = newLineEdit(this, "editEmployeursAjoutRapideCP");
    editEmployeursAjoutRapideCommune = newLineEdit(this, "editEmployeursAjoutRapideCommune");
    editEmployeursAjoutRapideTelephone = newLineEdit(this, "editEmployeursAjoutRapideTelephone");
    editEmployeursAjoutRapideFax = newLineEdit(this, "editEmployeursAjoutRapideFax");
    cbEmployeursConventionne = newCheckBox(
        this, "cbEmployeursConventionne", QStringLiteral("Conventionné"),
        QStringLiteral("Établissement conventionné pour la prise en compte des heures d'enseignement "
                       "et de formation"));
    bttnEmployeursAjoutRapideAjouter = saveButton(this, "bttnEmployeursAjoutRapideAjouter");
    EmployeurPopup =
        newPopup("EmployeurPopup",
                 newPanel(this, "Panel6",
                          {{QStringLiteral("Nom:"), editEmployeursAjoutRapideNom},
                           {QStringLiteral("Adresse e-mail:"), editEmployeursAjoutRapideEmail},
                           {QStringLiteral("Interlocuteur:"), editEmployeursAjoutRapideInterlocuteur},
                           {QStringLiteral("Adresse:"), editEmployeursAjoutRapideAdresse},
                           {QStringLiteral("Code postal:"), editEmployeursAjoutRapideCP},
                           {QStringLiteral("Commune:"), editEmployeursAjoutRapideCommune},
                           {QStringLiteral("Téléphone:"), editEmployeursAjoutRapideTelephone},
                           {QStringLiteral("Fax:"), editEmployeursAjoutRapideFax},
                           {QString(), cbEmployeursConventionne}},
                          bttnEmployeursAjoutRapideAjouter));

    editProposPrestation = newLineEdit(this, "editProposPrestation");
    AdvMetroButton5 = saveButton(this, "AdvMetroButton5");
    GroupePrestationsPopup =
        newPopup("GroupePrestationsPopup",
                 newPanel(this, "Panel7",
                          {{QString(), caption(this, QStringLiteral("Nouveau groupe de prestations"))},
                           {QString(), editProposPrestation}},
                          AdvMetroButton5));

    cbProposPrestationsPourTypes = newComboBox(this, "cbProposPrestationsPourTypes");
    editProposPrestationType = newLineEdit(this, "editProposPrestationType");
    meProposPrestationMontant = newMoneyEdit(this, "meProposPrestationMontant");
    cbProposPrestationsParPersonne =
        newCheckBox(this, "cbProposPrestationsParPersonne", QStringLiteral("par personne"));
    memoProposNote = newMemo(this, "memoProposNote");
    AdvMetroButton6 = saveButton(this, "AdvMetroButton6");
    PrestationPopup = newPopup("PrestationPopup",
                               newPanel(this, "Panel8",
                                        {{QString(), caption(this, QStringLiteral("Nouvelle prestation"))},
                                         {QStringLiteral("Groupe :"), cbProposPrestationsPourTypes},
                                         {QStringLiteral("Nom :"), editProposPrestationType},
                                         {QStringLiteral("Montant :"), meProposPrestationMontant},
                                         {QString(), cbProposPrestationsParPersonne},
                                         {QStringLiteral("Détails :"), memoProposNote}},
                                        AdvMetroButton6));

    meProposRemiseMontant = newMoneyEdit(this, "meProposRemiseMontant");
    // The discount's kind, as a percentage or as an amount in euros, in that order;
    // AdvMetroButton7Click refuses a discount whose amount and kind are both already used.
    cbProposRemiseType = newComboBox(this, "cbProposRemiseType", {QStringLiteral("%"), QStringLiteral("€")});
    memoProposRemiseNote = newMemo(this, "memoProposRemiseNote");
    AdvMetroButton7 = saveButton(this, "AdvMetroButton7");
    RemisePopup =
        newPopup("RemisePopup", newPanel(this, "Panel9",
                                         {{QString(), caption(this, QStringLiteral("Nouvelle remise"))},
                                          {QStringLiteral("Montant :"), meProposRemiseMontant},
                                          {QString(), cbProposRemiseType},
                                          {QStringLiteral("Détails :"), memoProposRemiseNote}},
                                         AdvMetroButton7));

    editFraisCategoriesGestionCategorie = newLineEdit(this, "editFraisCategoriesGestionCategorie");
    AdvMetroButton8 = saveButton(this, "AdvMetroButton8");
    FraisCategoriePopup = newPopup(
        "FraisCategoriePopup",
        newPanel(this, "Panel10", {{QStringLiteral("Catégorie :"), editFraisCategoriesGestionCategorie}},
                 AdvMetroButton8));

    // The protection popup (Panel11) is built by the ProtectionPopupControls base onto this form,
    // between Panel10 and Panel12.
    createProtectionPopup(this);

    dtpAssedicHistoriqueDate = newDatePicker(this, "dtpAssedicHistoriqueDate");
    meAssedicHistoriqueMontant = newMoneyEdit(this, "meAssedicHistoriqueMontant");
    AdvMetroButton13 = saveButton(this, "AdvMetroButton13");
    HistoriquePEPopup =
        newPopup("HistoriquePEPopup", newPanel(this, "Panel12",
                                               {{QStringLiteral("Date:"), dtpAssedicHistoriqueDate},
                                                {QStringLiteral("Montant:"), meAssedicHistoriqueMontant}},
                                               AdvMetroButton13));

    dtpCongesHistoriqueDate = newDatePicker(this, "dtpCongesHistoriqueDate");
    meCongesHistoriqueMontant = newMoneyEdit(this, "meCongesHistoriqueMontant");
    cbCongesHhistoriqueEncaisse =
        newCheckBox(this, "cbCongesHhistoriqueEncaisse", QStringLiteral("Encaissé"));
    AdvMetroButton14 = saveButton(this, "AdvMetroButton14");
    HistoriqueCongesPopup =
        newPopup("HistoriqueCongesPopup", newPanel(this, "Panel13",
                                                   {{QStringLiteral("Date:"), dtpCongesHistoriqueDate},
                                                    {QStringLiteral("Montant:"), meCongesHistoriqueMontant},
                                                    {QString(), cbCongesHhistoriqueEncaisse}},
                                                   AdvMetroButton14));

    cbProposPrestations = newComboBox(this, "cbProposPrestations");
    cbProposPrestationsTypes = newComboBox(this, "cbProposPrestationsTypes");
    dtpProposDatePrestations = newDatePicker(this, "dtpProposDatePrestations");
    lblPrestasMontant = newLabel(this, "lblPrestasMontant", QString());
    lblFois = newLabel(this, "lblFois", QStringLiteral("x"));
    lblEgale = newLabel(this, "lblEgale", QStringLiteral("="));
    lblMontantTotal = newLabel(this, "lblMontantTotal", QString());
    lblProposNote = newLabel(this, "lblProposNote", QString());
    editNombrePersonnes = newLineEdit(this, "editNombrePersonnes");
    // Starts at one person, so the line's total equals the unit price until the user enters
    // another count; editNombrePersonnesChange also counts an empty field as 1.
    editNombrePersonnes->setText(QStringLiteral("1"));
    mePrestaMontant = newMoneyEdit(this, "mePrestaMontant");
    meMontant = newMoneyEdit(this, "meMontant");
    AdvMetroButton15 = saveButton(this, "AdvMetroButton15");
    {
        // The price, count and total sit on one form row, which reads for example "price 50 x 2 =
        // total 100".
        auto* amounts = new QWidget(this);
        auto* row = new QHBoxLayout(amounts);
        // Zero margins keep this nested row aligned with the other form rows, which have no inner
        // margin of their own.
        row->setContentsMargins(0, 0, 0, 0);
        // The casts give the initializer list a single element type; without them the mixed label,
        // edit and line-edit pointers could not be deduced into one list.
        for (QWidget* part : {static_cast<QWidget*>(lblPrestasMontant),
                              static_cast<QWidget*>(mePrestaMontant), static_cast<QWidget*>(lblFois),
                              static_cast<QWidget*>(editNombrePersonnes), static_cast<QWidget*>(lblEgale),
                              static_cast<QWidget*>(lblMontantTotal), static_cast<QWidget*>(meMontant)})
            row->addWidget(part);
        AjoutDePrestationPopup = newPopup(
            "AjoutDePrestationPopup",
            newPanel(this, "Panel14",
                     {{QString(),
                       caption(this, QStringLiteral("Ajout d'une nouvelle prestation à la proposition"))},
                      {QStringLiteral("Prestation :"), cbProposPrestations},
                      {QString(), cbProposPrestationsTypes},
                      {QStringLiteral("Date de la prestation :"), dtpProposDatePrestations},
                      {QString(), amounts},
                      {QString(), lblProposNote}},
                     AdvMetroButton15));
    }

    editDVAjoutRapideCategorie = newLineEdit(this, "editDVAjoutRapideCategorie");
    AdvMetroButton16 = saveButton(this, "AdvMetroButton16");
    DroitsVoisinsCategoriePopup =
        newPopup("DroitsVoisinsCategoriePopup",
                 newPanel(this, "Panel15",
                          {{QString(), caption(this, QStringLiteral("Nouvelle catégorie de droits voisins"))},
                           {QString(), editDVAjoutRapideCategorie}},
                          AdvMetroButton16));

    dtpFiscaliteHistoriqueDate = newDatePicker(this, "dtpFiscaliteHistoriqueDate");
    meFiscaliteHistoriqueMontant = newMoneyEdit(this, "meFiscaliteHistoriqueMontant");
    cbFiscaliteHistoriqueCredit =
        newCheckBox(this, "cbFiscaliteHistoriqueCredit", QStringLiteral("Crédit d'impôt"));
    AdvMetroButton17 = saveButton(this, "AdvMetroButton17");
    FiscaliteHistoriquePopup = newPopup("FiscaliteHistoriquePopup",
                                        newPanel(this, "Panel16",
                                                 {{QStringLiteral("Date"), dtpFiscaliteHistoriqueDate},
                                                  {QStringLiteral("Montant"), meFiscaliteHistoriqueMontant},
                                                  {QString(), cbFiscaliteHistoriqueCredit}},
                                                 AdvMetroButton17));

    evenementNom = newLineEdit(this, "evenementNom");
    evenementDate = newDatePicker(this, "evenementDate");
    evenementIsLinked = newCheckBox(this, "evenementIsLinked", QStringLiteral("Lier à une proposition :"));
    evenementPropositions = newComboBox(this, "evenementPropositions");
    evenementStructures = newComboBox(this, "evenementStructures");
    evenementEmployeurs = newComboBox(this, "evenementEmployeurs");
    AdvMetroButton2 = saveButton(this, "AdvMetroButton2");
    EvenementPopup =
        newPopup("EvenementPopup", newPanel(this, "Panel17",
                                            {{QStringLiteral("Nom :"), evenementNom},
                                             {QStringLiteral("Date :"), evenementDate},
                                             {QString(), evenementIsLinked},
                                             {QString(), evenementPropositions},
                                             {QStringLiteral("Structure :"), evenementStructures},
                                             {QStringLiteral("Employeur :"), evenementEmployeurs}},
                                            AdvMetroButton2));

    // The only control in the confirmation popup; RemoveSender records which page's delete button
    // opened it.
    AdvGlowButton2 = newButton(this, "AdvGlowButton2", QStringLiteral("Confirmer la suppression"));
    RemovePopup = newPopup("RemovePopup", newPanel(this, "Panel18", {{QString(), AdvGlowButton2}}));

    // Each money field keeps its own popup open while the user works in it.
    const std::pair<MoneyEdit*, AnchoredPopup*> moneyFields[] = {
        {meAssedicHistoriqueMontant, HistoriquePEPopup},
        {meCongesHistoriqueMontant, HistoriqueCongesPopup},
        {meContratsFraisMontant, ContratAjoutFrais},
        {meFiscaliteHistoriqueMontant, FiscaliteHistoriquePopup},
        {meProposPrestationMontant, PrestationPopup},
        {meProposRemiseMontant, RemisePopup},
        {dtpPeriodesGestionConges, ArchivesPopup},
        {dtpPeriodesFranchiseSalaires, ArchivesPopup},
        {dtpPeriodesDelaiAttente, ArchivesPopup},
        {meMontant, AjoutDePrestationPopup},
        {mePrestaMontant, AjoutDePrestationPopup},
    };
    // Runs last, because each pair names a popup assigned above; moving this loop earlier would
    // hand setPopup null popups.
    for (const auto& [field, popup] : moneyFields)
        field->setPopup(popup);
}

void TForm24::connectPopups() {
    // A generic lambda so each handler keeps its own lambda type; the button is the connection's
    // context object, so the connection ends when that button is destroyed.
    const auto onClick = [](QPushButton* button, auto handler) {
        QObject::connect(button, &QPushButton::clicked, button, guarded(std::move(handler)));
    };
    onClick(AdvGlowButton2, [this] { AdvGlowButton2Click(); });
    // The delete buttons of the other record pages ask through the same confirmation.
    TForm1* f = Form1;
    for (QAbstractButton* deleteButton : std::initializer_list<QAbstractButton*>{
             f->bttnEmployeursSupprimer, f->bttnFraisMultiDel, f->bttnSSMultiDel, f->bttnDVMultiDel})
        QObject::connect(deleteButton, &QAbstractButton::clicked, deleteButton,
                         guarded([this, deleteButton] { askRemoval(deleteButton); }));
    onClick(AdvMetroButton3, [this] { AdvMetroButton3Click(); });
    // The remaining save buttons are wired here, between the expense button and the quick-employer
    // button.
    connectSaves();
    onClick(bttnEmployeursAjoutRapideAjouter, [this] { bttnEmployeursAjoutRapideAjouterClick(); });
    // activated is emitted only when the user picks an item, even the one already chosen, and not
    // when code sets the index, so filling the combo does not relabel the amount field.
    QObject::connect(cbContratsFraisType, &QComboBox::activated, cbContratsFraisType,
                     guarded([this] { cbContratsFraisTypeClick(); }));
    // The connection runs on every opening, so the quick employer always starts blank; the
    // conventionné checkbox is not in the list and keeps the state it had the last time the popup
    // was used.
    QObject::connect(EmployeurPopup, &AnchoredPopup::opened, EmployeurPopup, guarded([this] {
                         for (QLineEdit* field :
                              {editEmployeursAjoutRapideNom, editEmployeursAjoutRapideEmail,
                               editEmployeursAjoutRapideInterlocuteur, editEmployeursAjoutRapideAdresse,
                               editEmployeursAjoutRapideCP, editEmployeursAjoutRapideCommune,
                               editEmployeursAjoutRapideTelephone, editEmployeursAjoutRapideFax})
                             field->clear();
                         // Focus goes to the name field so the user can type at once after the
                         // popup appears.
                         editEmployeursAjoutRapideNom->setFocus();
                     }));
}

void TForm24::ClearEmployeForm() {
    // dob is left out of this loop because a date editor has no clear(); it is reset on its own
    // below.
    for (QLineEdit* field : {prenom, nom, adresse, cp, ville, lieuDeNaissance, nir, fonction})
        field->clear();
    // The date comes from currentClock(), the program's clock, rather than from the system date
    // directly.
    dob->setDate(currentClock().now().date());
    // Clearing the loaded date ends the rule that keeps a stored non-date value while the picker
    // is untouched, so the previous employee's stored date is not saved with the next one.
    dobCharge.clear();
}
