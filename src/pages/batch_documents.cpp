#include "pages/batch_documents.h"

QList<BatchDocument> documentsExportMultiple() {
    return {
        {BatchStep::TableauDeBord, QStringLiteral("cbPDFCachetsTDB")},
        {BatchStep::Profil, QStringLiteral("cbPDFProfil")},
        {BatchStep::Employeurs, QStringLiteral("cbPDFEmployeurs")},
        {BatchStep::FraisTous, QStringLiteral("cbPDFFraisTous")},
        {BatchStep::FraisPeriodeReference, QStringLiteral("cbPDFFraisPeriodeReference")},
        {BatchStep::FraisAnnee, QStringLiteral("cbPDFFraisAnnee")},
        {BatchStep::ContratsPlanifies, QStringLiteral("cbPDFCachets")},
        {BatchStep::SecuriteSocialeTous, QStringLiteral("cbPDFSecuriteSocialeTous")},
        {BatchStep::SecuriteSocialePeriodeReference, QStringLiteral("cbPDFSecuriteSocialePeriodeReference")},
        {BatchStep::SecuriteSocialeAnnee, QStringLiteral("cbPDFSecuriteSocialeAnnee")},
        {BatchStep::Conges, QStringLiteral("cbPDFConges")},
        {BatchStep::Fiscalite, QStringLiteral("cbPDFFiscalite")},
        {BatchStep::ActualisationMoisPrecedent, QStringLiteral("cbPDFActualisationMensuelleMoisPrecedent")},
        {BatchStep::ActualisationMoisEnCours, QStringLiteral("cbPDFActualisationMensuelle")},
        {BatchStep::Analyses, QStringLiteral("cbPDFAnalyse")},
    };
}
