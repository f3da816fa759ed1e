#pragma once

#include <QList>
#include <QString>

// The documents the batch window writes, in the order it writes them.

enum class BatchStep {
    TableauDeBord,
    Profil,
    Employeurs,
    FraisTous,
    FraisPeriodeReference,
    FraisAnnee,
    ContratsPlanifies,
    SecuriteSocialeTous,
    SecuriteSocialePeriodeReference,
    SecuriteSocialeAnnee,
    Conges,
    Fiscalite,
    ActualisationMoisPrecedent,
    ActualisationMoisEnCours,
    Analyses,
};

struct BatchDocument {
    BatchStep step;
    // The object name of the box that asks for the document.
    QString box;
};

// The fifteen documents. Each report names its PDF (title and subject) and its file itself, from
// the page it prints.
QList<BatchDocument> documentsExportMultiple();
