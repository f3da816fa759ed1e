#pragma once

#include <QColor>
#include <QSet>
#include <QString>
#include <optional>

// The employers of the open work file (workFileContext().DB) as the employers page reads and writes them.
// Every value is bound; every write reports whether it reached the file.

// One employer as the edit panel holds it.
struct EmployerRecord {
    QString name; // e_raison_sociale
    QString address;
    QString postcode;
    QString town;
    QString email;
    QString contact; // e_interlocuteur
    QString telephone;
    QString fax;
    int templateId = 0; // e_contratmodele_id, 0 without a template
    QString siret;
    QString licence;
    int agreement = 0; // e_conventionne
    QString colour;    // "red,green,blue", or "-1" for no colour
    double latitude = 0.0;
    double longitude = 0.0;
    int guso = 0;
    int qualityId = 2; // e_qualite_id
    QString gusoNumber;
    QString apeCode;

    bool operator==(const EmployerRecord&) const = default;
};

// The employer of that id; nullopt when no row has it or no work file is open.
std::optional<EmployerRecord> litEmployeur(int id);
// Whether an employer has exactly this name, postcode and town.
bool employeurExiste(const QString& name, const QString& postcode, const QString& town);
// The name, postcode and town of every stored employer, read at once, for imports that test many
// rows against them; rows added by the import join it.
class EmployerKeys {
public:
    EmployerKeys();
    bool contains(const QString& name, const QString& postcode, const QString& town) const;
    void insert(const QString& name, const QString& postcode, const QString& town);

private:
    QSet<QString> m_keys;
};
// Adds the employer (e_prospect takes its column default); false when the file refused it.
bool insereEmployeur(const EmployerRecord& employer);
// Rewrites every panel column of the employer; false when the file refused it or no row has the id.
bool modifieEmployeur(int id, const EmployerRecord& employer);

// The two flags that the list toggles without the panel.
enum class EmployerFlag { Guso, Agreement };
// Flips the stored flag of the employer: 1 becomes 0 and anything else 1. Returns the new value;
// nullopt when no row has the id or the write failed.
std::optional<int> basculeDrapeauEmployeur(int id, EmployerFlag flag);

// The colour a stored "red,green,blue" text names: the low byte of each blank-trimmed field; "-1"
// names white. A field that is no number counts as 0.
QColor couleurDepuisTexteEmployeur(const QString& stored);
// The stored text of a colour: "red,green,blue" in decimal.
QString texteEmployeurDepuisCouleur(const QColor& colour);
