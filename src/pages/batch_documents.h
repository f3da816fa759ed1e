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
    // The PDF's title and subject, and the file written in the export folder.
    QString title;
    QString subject;
    QString fileName;
};

// The fifteen documents; `year` (today's) names the documents of the current year.
QList<BatchDocument> documentsExportMultiple(int year);
