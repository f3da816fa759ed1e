#include "rights_fixture.h"

#include "store/variables.h"

#include <QComboBox>
#include <QLineEdit>

// Sets up and tears down the main-window rules fixtures and gives the rights tests their helpers.
// context() returns the window's workFile, so the window is built and set as Form1 before the base
// SetUp runs. Each TearDown undoes its SetUp in reverse order and clears the global pointer before
// the object it names is destroyed. RightsFixture also saves the two hour caps and puts them back.
void RulesWindowFixture::SetUp() {
    window = std::make_unique<TForm1>();
    Form1 = window.get();
    RulesFixture::SetUp();
}

void RulesWindowFixture::TearDown() {
    RulesFixture::TearDown();
    Form1 = nullptr;
    window.reset();
}

void RightsFixture::SetUp() {
    RulesWindowFixture::SetUp();
    m_enseignementAvant = plafondHeuresEnseignement;
    m_formationAvant = plafondHeuresFormation;
    profil = std::make_unique<TForm18>();
    Form18 = profil.get();
    profil->cbUtilisateurEmploi->addItems({"Artiste", "Ouvrier", "Technicien", "Régime Général"});
    profil->editUtilisateurCP->setText("75011");
}

void RightsFixture::TearDown() {
    Form18 = nullptr;
    profil.reset();
    plafondHeuresEnseignement = m_enseignementAvant;
    plafondHeuresFormation = m_formationAvant;
    RulesWindowFixture::TearDown();
}

void RightsFixture::setProfileJob(const QString& emploi) {
    profil->cbUtilisateurEmploi->setCurrentText(emploi);
}

RichTextLine ligne(const QString& texte, const QColor& couleur, int taille, RichTextStyles style) {
    return {texte, {couleur, taille, style}, false};
}

// Reads column 1 from row 0 through the last row.
QStringList colonne(const Grid* grille) {
    QStringList valeurs;
    for (int row = 0; row < grille->rowCount(); ++row)
        valeurs << grille->cell(1, row);
    return valeurs;
}

// Prints the text in quotes, the colour name, the point size and the style bits, for gtest's
// failure messages.
void PrintTo(const RichTextLine& line, std::ostream* out) {
    *out << '"' << line.text.toStdString() << "\" " << line.attributes.colour.name().toStdString() << ' '
         << line.attributes.pointSize << "pt style " << line.attributes.style.toInt();
}
