#pragma once

// Empty states of the grids of the social-security, paid-leave, tax and unemployment-insurance pages
// of the main window: titles, one empty data row or emptied values, widths (the widths the user may
// change are set at the first launch, or while the grid remembers none; hidden columns get width 0 at
// every call).

// grilleSecuriteSociale (cleared) and grilleSecuriteSocialeDroits.
void prepareGrillesSecuriteSociale();
// grilleSecuriteSociale alone (cleared): the periods list's refill keeps the entitlement answers.
void prepareGrilleSecuriteSocialeListe();
// grilleConges (not cleared) and grilleCongesStatistiques.
void prepareGrillesConges();
// grilleFiscalite, grilleFiscaliteAE, advGrilleFiscaliteTotauxParEmployeurs (cleared),
// grilleFiscaliteStatistiques and grilleFiscaliteDroitsVoisins.
void prepareGrillesFiscalite();
// grilleActualisation (not cleared) and the four detail grids of the unemployment-insurance page.
void prepareGrillesPoleEmploi();
