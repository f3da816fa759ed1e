/*
 * Lists the batch export's documents in a fixed order that matches the BatchStep enumerators one
 * for one, fifteen entries in all. Each entry pairs its step with the object name of the checkbox
 * that asks for it, followed by three texts: a heading shared by related entries, a detail text
 * and a file name ending in .pdf. Only the year-bound entries depend on the argument.
 */
#include "pages/batch_documents.h"

// The list is rebuilt on every call, so the year-bound texts always carry the year passed in.
QList<BatchDocument> documentsExportMultiple(int year) {
    // The year is written as plain decimal digits and appended to the expenses entry's file name,
    // and to both the detail text and the file name of the Social Security year entry.
    const QString y = QString::number(year);
    // These headings are reused across several entries, so those entries share one identical
    // string.
    const QString frais = QStringLiteral("Frais professionnels");
    const QString secu = QStringLiteral("Sécurité Sociale");
    const QString poleEmploi = QStringLiteral("France Travail");
    // Only the Congés Spectacles entry has an empty detail text, given as a default-constructed
    // QString.
    return {
        {BatchStep::TableauDeBord, QStringLiteral("cbPDFCachetsTDB"), QStringLiteral("Tableau de Bord"),
         QStringLiteral("Aperçu de situation"), QStringLiteral("Activité dans la période de référence.pdf")},
        {BatchStep::Profil, QStringLiteral("cbPDFProfil"), QStringLiteral("Profil"),
         QStringLiteral("Informations personnelles"), QStringLiteral("profil.pdf")},
        {BatchStep::Employeurs, QStringLiteral("cbPDFEmployeurs"), QStringLiteral("Employeurs"),
         QStringLiteral("Liste des employeurs"), QStringLiteral("employeurs.pdf")},
        {BatchStep::FraisTous, QStringLiteral("cbPDFFraisTous"), frais, QStringLiteral("Tous"),
         QStringLiteral("Liste de tous les frais professionnels.pdf")},
        {BatchStep::FraisPeriodeReference, QStringLiteral("cbPDFFraisPeriodeReference"), frais,
         QStringLiteral("Période de référence"),
         QStringLiteral("Liste des frais professionnels dans la période de référence.pdf")},
        {BatchStep::FraisAnnee, QStringLiteral("cbPDFFraisAnnee"), frais, QStringLiteral("Année en cours"),
         QStringLiteral("Liste des frais professionnels pour l'année ") + y + QStringLiteral(".pdf")},
        {BatchStep::ContratsPlanifies, QStringLiteral("cbPDFCachets"), QStringLiteral("Contrats"),
         QStringLiteral("Liste des contrats à réaliser"), QStringLiteral("contrats.pdf")},
        {BatchStep::SecuriteSocialeTous, QStringLiteral("cbPDFSecuriteSocialeTous"), secu,
         QStringLiteral("Toutes les périodes"), QStringLiteral("Sécurité Sociale - Toutes les périodes.pdf")},
        {BatchStep::SecuriteSocialePeriodeReference, QStringLiteral("cbPDFSecuriteSocialePeriodeReference"),
         secu, QStringLiteral("Périodes durant la période de référence"),
         QStringLiteral("Sécurité Sociale - Périodes durant la période de référence.pdf")},
        {BatchStep::SecuriteSocialeAnnee, QStringLiteral("cbPDFSecuriteSocialeAnnee"), secu,
         QStringLiteral("Périodes durant l'année ") + y,
         QStringLiteral("Sécurité Sociale - Périodes durant l'année ") + y + QStringLiteral(".pdf")},
        {BatchStep::Conges, QStringLiteral("cbPDFConges"), QStringLiteral("Congés Spectacles"), QString(),
         QStringLiteral("conges.pdf")},
        {BatchStep::Fiscalite, QStringLiteral("cbPDFFiscalite"), QStringLiteral("Fiscalité"),
         QStringLiteral("État fiscal"), QStringLiteral("fiscalite.pdf")},
        {BatchStep::ActualisationMoisPrecedent, QStringLiteral("cbPDFActualisationMensuelleMoisPrecedent"),
         poleEmploi, QStringLiteral("Actualisation - Mois précédent"),
         QStringLiteral("Actualisation - Mois précédent.pdf")},
        {BatchStep::ActualisationMoisEnCours, QStringLiteral("cbPDFActualisationMensuelle"), poleEmploi,
         QStringLiteral("Actualisation - Mois en cours"),
         QStringLiteral("Actualisation - Mois en cours.pdf")},
        {BatchStep::Analyses, QStringLiteral("cbPDFAnalyse"), poleEmploi, QStringLiteral("Analyses"),
         QStringLiteral("Analyses.pdf")},
    };
}
