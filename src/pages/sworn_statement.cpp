/*
 * Reads what the sworn statement prints: the month it covers and the signer's identity, taken from
 * the open work file's profile row with id 1 and its civility.
 */
#include "pages/sworn_statement.h"

#include "mainwindow/main_window.h"
#include "pages/report_frame.h"
#include "platform/sqlite.h"

QString moisAttestation(const QDate& aujourdhui, int choixMois) {
    // Any choice other than 1 takes the previous month. addMonths crosses the year, so 15 January
    // 2024 with choice 0 gives "12 / 2023".
    const QDate mois = choixMois == 1 ? aujourdhui : aujourdhui.addMonths(-1);
    return QString::number(mois.month()) + QStringLiteral(" / ") + QString::number(mois.year());
}

IdentiteAttestation lisIdentiteAttestation() {
    SqlStatement requete(Form1->DB,
                         QStringLiteral("SELECT u_civilite_id, u_prenom, u_nom, u_adresse, u_codepostal, "
                                        "u_commune, c_civilite_courte FROM utilisateur JOIN civilites ON "
                                        "c_id = u_civilite_id WHERE u_id = 1;"));
    // No profile row with id 1, or no civility matching its civility id, leaves every text empty.
    if (!requete.next()) return {};
    return {printedCivility(requete.text(6)), requete.text(1), requete.text(2),
            requete.text(3), requete.text(4), requete.text(5)};
}
