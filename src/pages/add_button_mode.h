#pragma once

// The main window's add button in its cancelling form, while a page panel opened from it is open:
// picture "TB_CANCEL" and caption "Annuler". Its tag is left as it is.
void boutonAjoutModeAnnuler();

// The main window's add button in its adding form: picture "TB_ADD" and caption "Nouveau". Its tag
// is left as it is.
void boutonAjoutModeNouveau();
