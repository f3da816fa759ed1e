#pragma once

#include <QDate>
#include <QString>
#include <Qt>
#include <array>
#include <optional>
#include <utility>
#include <vector>

// The lists of the three payment-history windows: job-centre allowances (grillePEHistorique, with
// its total lblTotal), paid-leave fund payments (listeCongesHistorique) and tax payments and credits
// (listeFiscaliteHistorique). Column 0 of each list holds the payment's id, hidden.

// One payment as a list shows it.
struct VersementHistorique {
    int id = 0;
    // The display date "dd/MM/yyyy"; a stored text that names no date is shown as stored.
    QString date;
    double montant = 0;
    // ch_encaisse (1 cashed) or fh_credit (1 a tax credit); 0 for the job centre.
    int drapeau = 0;
    bool operator==(const VersementHistorique&) const = default;
};

// Stored-date bounds of the job-centre list, both days included; unset: every payment.
using BornesVersements = std::optional<std::pair<QString, QString>>;

// The bounds of a choice of the job-centre period combo: 0 "Tous" (none), 1 "Période de référence"
// (`reference` start to its end extended by the social-security days), 2 "Année en cours" (1 January
// to 31 December of `today`'s year), 3 "Période définie" (`chosen`).
BornesVersements bornesVersementsPoleEmploi(int choix, std::pair<QDate, QDate> reference, QDate today,
                                            std::pair<QDate, QDate> chosen);

// Reads the payments of the open work file in table order; none with no work file.
std::vector<VersementHistorique> litVersementsPoleEmploi(const BornesVersements& bornes);
std::vector<VersementHistorique> litVersementsConges();
std::vector<VersementHistorique> litVersementsFiscalite();

// The saved sort of a history list: settings section "POLE EMPLOI", "CONGES" or "FISCALITE", keys
// Historique_Col (default 0) and Historique_Sens ("ASC", the default, ascending; any other text
// descending).
struct TriHistorique {
    int colonne = 0;
    Qt::SortOrder ordre = Qt::AscendingOrder;
};
TriHistorique triHistoriqueEnregistre(const QString& section);

// Cells of one row of each list.
std::array<QString, 3> cellulesVersementPoleEmploi(const VersementHistorique& versement);
std::array<QString, 4> cellulesVersementConges(const VersementHistorique& versement);
// The amount of a payment in `couleurPaiement` ("RRGGBB", COULEURS/MontantsNegatifs), of a tax
// credit in black.
std::array<QString, 4> cellulesVersementFiscalite(const VersementHistorique& versement,
                                                  const QString& couleurPaiement);

// Fill the window's list from the open work file and apply the saved sort (the job-centre list from
// two payments up, the two others from three up). The job-centre list follows the window's period
// choice (the "Période définie" pickers are first set from the remembered dates 14 and 15) and
// writes the total of its payments into lblTotal. With no work file open a list is only laid out
// and emptied (the total shows 0).
void rempliGrillePEHistorique();
void rempliListeCongesHistorique();
void rempliListeFiscaliteHistorique();
