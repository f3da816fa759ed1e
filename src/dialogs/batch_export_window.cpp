/*
 * Builds the batch export window: seven captioned groups of document boxes, four groups to a grid
 * row, above a tristate "Tous / Aucun" box and the "Exporter" button. One static table drives both
 * the construction, which stores each new box into its TForm7 field through a pointer to member,
 * and documentBoxes(), so the boxes always come in the table's order. Clicks run through guarded
 * handlers, and a key hook on every child widget sends Enter and Escape to FormKeyDown before the
 * focused control sees them.
 */
#include "dialogs/batch_export_window.h"

#include "mainwindow/page_controls.h"
#include "platform/event_hook.h"
#include "platform/handler_guard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TForm7* Form7 = nullptr;

namespace {

struct BoxSpec {
    // Pointer to the TForm7 field that receives the box, so the constructor and documentBoxes()
    // reach the same fields from one entry.
    QCheckBox* TForm7::*member;
    const char* name;
    const char* caption;
    bool ticked;
};

struct GroupSpec {
    const char* caption;
    QList<BoxSpec> boxes;
};

// Built once on first call; the order of groups sets their grid cells and the order of all fifteen
// boxes in documentBoxes().
const QList<GroupSpec>& groups() {
    static const QList<GroupSpec> all = {
        {"Activité",
         {{&TForm7::cbPDFCachetsTDB, "cbPDFCachetsTDB", "Depuis l'ouverture des droits", true},
          {&TForm7::cbPDFCachets, "cbPDFCachets", "Contrats planifiés", false},
          {&TForm7::cbPDFEmployeurs, "cbPDFEmployeurs", "Employeurs", true}}},
        {"France Travail",
         {{&TForm7::cbPDFActualisationMensuelle, "cbPDFActualisationMensuelle",
           "Actualisation - Mois en cours", false},
          {&TForm7::cbPDFActualisationMensuelleMoisPrecedent, "cbPDFActualisationMensuelleMoisPrecedent",
           "Actualisation - Mois précédent", true},
          {&TForm7::cbPDFAnalyse, "cbPDFAnalyse", "Analyse des droits en cours", true}}},
        {"Frais professionnels",
         {{&TForm7::cbPDFFraisTous, "cbPDFFraisTous", "Tous", false},
          {&TForm7::cbPDFFraisPeriodeReference, "cbPDFFraisPeriodeReference", "Période de référence", true},
          {&TForm7::cbPDFFraisAnnee, "cbPDFFraisAnnee", "Année en cours", false}}},
        {"Sécurité Sociale",
         {{&TForm7::cbPDFSecuriteSocialeTous, "cbPDFSecuriteSocialeTous", "Tous", false},
          {&TForm7::cbPDFSecuriteSocialePeriodeReference, "cbPDFSecuriteSocialePeriodeReference",
           "Période de référence", true},
          {&TForm7::cbPDFSecuriteSocialeAnnee, "cbPDFSecuriteSocialeAnnee", "Année en cours", false}}},
        {"Fiscalité", {{&TForm7::cbPDFFiscalite, "cbPDFFiscalite", "Période en cours", true}}},
        {"Congés Spectacles", {{&TForm7::cbPDFConges, "cbPDFConges", "Période en cours", true}}},
        {"Personnel", {{&TForm7::cbPDFProfil, "cbPDFProfil", "Relevé d'informations", true}}},
    };
    return all;
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TForm7::TForm7(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Quels documents souhaitez-vous générer ?"));
    setWindowFlag(Qt::Tool);

    cbPdfTousAucun = newCheckBox(this, "cbPdfTousAucun", QStringLiteral("Tous / Aucun"));
    cbPdfTousAucun->setTristate(true);
    cbPdfTousAucun->setCheckState(Qt::PartiallyChecked);
    // A user's click goes between ticked and cleared only: the grey state is the opening one.
    connect(cbPdfTousAucun, &QCheckBox::clicked, this, guarded([this](bool) {
                // Dropped before the handler runs, so no later click can cycle back to grey; the
                // handler reads the state this click already set.
                cbPdfTousAucun->setTristate(false);
                cbPdfTousAucunClick();
            }));

    auto* grid = new QGridLayout;
    int index = 0;
    for (const GroupSpec& group : groups()) {
        QGroupBox* box = newGroupBox(this, nullptr, QString::fromUtf8(group.caption));
        auto* column = new QVBoxLayout(box);
        for (const BoxSpec& spec : group.boxes) {
            QCheckBox* check = newCheckBox(box, spec.name, QString::fromUtf8(spec.caption));
            check->setChecked(spec.ticked);
            // Stores the box into the field named by the table entry; until this runs for every
            // entry those fields stay null.
            this->*spec.member = check;
            column->addWidget(check, 0, Qt::AlignLeft);
        }
        column->addStretch(1);
        // Four groups per row: the seventh group (index 6) lands in row 1, column 2.
        grid->addWidget(box, index / 4, index % 4);
        ++index;
    }

    bttnPDFGenerer = newButton(this, "bttnPDFGenerer", QString(), QStringLiteral("Exporter"));
    // Off so that focus does not make it the dialog's default button; Enter reaches FormKeyDown
    // through the key hook instead.
    bttnPDFGenerer->setAutoDefault(false);
    connect(bttnPDFGenerer, &QPushButton::clicked, this, guarded([this] { bttnPDFGenererClick(); }));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cbPdfTousAucun);
    bottom->addStretch(1);
    bottom->addWidget(bttnPDFGenerer);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);

    // Enter and Escape reach the window before the control that has the focus.
    for (QWidget* widget : findChildren<QWidget*>())
        new EventHook(widget, [this](QEvent* event) {
            // Only key presses of Enter or Escape are taken; returning false lets every other
            // event through. The child list is read once, at the end of construction, so widgets
            // created later get no hook.
            if (event->type() != QEvent::KeyPress) return false;
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (!isEnter(key) && key != Qt::Key_Escape) return false;
            FormKeyDown(key);
            // True consumes the key, so the focused box or button does not also act on it.
            return true;
        });
}

QList<QCheckBox*> TForm7::documentBoxes() const {
    QList<QCheckBox*> boxes;
    for (const GroupSpec& group : groups())
        for (const BoxSpec& spec : group.boxes)
            boxes.append(this->*spec.member);
    return boxes;
}

void TForm7::cbPdfTousAucunClick() {
    // Checked ticks every document box; any other state clears them all.
    const bool all = cbPdfTousAucun->checkState() == Qt::Checked;
    for (QCheckBox* box : documentBoxes())
        box->setChecked(all);
}

void TForm7::FormKeyDown(int key) {
    if (isEnter(key))
        bttnPDFGenererClick();
    else if (key == Qt::Key_Escape)
        close();
}
