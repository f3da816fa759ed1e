#pragma once

// Brings the open work file (Form1->DB) to the current schema; run by every opening.
void metAJourSchema();
