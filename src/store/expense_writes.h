#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Reads and writes of one expense (table frais) of the open work file.

struct Frais {
    int categorie = 1;
    QString details;
    double montant = 0;
    QDate date;
    // Full path of the attached file; empty when none.
    QString fichier;
    bool rembourse = false;
};

// The expense of that id; nothing when there is none.
std::optional<Frais> litFrais(int id);
// Adds the expense with its reimbursed mark (converted files default the column to 1, so it is always
// written); false when the file refused it.
bool insereFrais(const Frais& frais);
// Rewrites the expense of that id; false when the file refused it or has no such expense.
bool modifieFrais(int id, const Frais& frais);

// The amount an edit holds: an empty text is 0, a text that is not a number nothing.
std::optional<double> montantSaisi(const QString& text);
