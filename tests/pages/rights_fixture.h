#pragma once

#include "dialogs/profile_window.h"
#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/rich_text_log.h"
#include "support/rules_fixture.h"

#include <QStringList>
#include <memory>
#include <ostream>

// The rules' work file opened on a main window's context, set as Form1, for the routines that show
// their results in the window's controls.
class RulesWindowFixture : public RulesFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    WorkFileContext& context() override { return window->workFile; }

    std::unique_ptr<TForm1> window;
};

// The rules fixture, on the main window, with the profile window (its job list and a Paris postcode) and the
// two hour caps put back as they were when the test ends.
class RightsFixture : public RulesWindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the profile window's job.
    void setProfileJob(const QString& emploi);

    std::unique_ptr<TForm18> profil;

private:
    int m_enseignementAvant = 0;
    int m_formationAvant = 0;
};

// A line of the rights text as the tests expect it.
RichTextLine ligne(const QString& texte, const QColor& couleur, int taille = 8, RichTextStyles style = {});
inline const RichTextLine blanche{};
// Column 1 of a grid.
QStringList colonne(const Grid* grille);

void PrintTo(const RichTextLine& line, std::ostream* out);
