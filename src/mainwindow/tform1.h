#pragma once

#include "platform/sqlite.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

class SettingsFile;

// The main window: it holds the state every subsystem works on (the open work file, the settings
// file, the editing state of the page panels) and the page control of the eleven pages.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The open work file and the short-lived second connection.
    SqliteConnection DB;
    SqliteConnection DB_Preview;
    // Path of the open work file; the bare extension ".vl4" while none is open.
    QString db_path;
    // The settings file, open for the whole run.
    SettingsFile* fichierPreferences = nullptr;
    // Editing state of the page panels: empty, "ajout" or "modif".
    QString etatEditionDonnees;
};

extern TForm1* Form1;
