#pragma once

#include <QString>

// The work files the start-up wizard (Form17) makes: a new one from its new-file pages, the
// demonstration file from its sample page.

// Creates the work file at `path` from the wizard's answers (buildNewWorkFile): the daily allowance
// read with "," or ".", the password only while "Sécuriser l'ouverture par un mot de passe" is ticked.
// Then opens it, shows the dashboard and, unless the new file is locked, the profile window or the
// contracts page as the wizard asked. An allowance that is not a number (with a French message), or a
// file that is not built, creates nothing and leaves the open file open. Returns true when the file
// was created and opened.
bool creeFichierTravail(const QString& path);

// Builds the demonstration work file at `path` (buildDemonstrationFile) for the sample chosen in
// cbFichiersDemoType, first copying the open work file when cbFichierDemo is ticked, then opens it and
// shows it on the dashboard. Returns true when the file was made and opened.
bool creeFichierDemonstration(const QString& path);
