#pragma once

#include <QList>
#include <optional>

// Deletions of expense and neighbouring-rights categories, each in one transaction: all or nothing.

// The expense category that is mileage: never deleted.
inline constexpr int categorieFraisProtegee = 1;

// Number of neighbouring-rights payments of the category; 0 without a work file.
int compteDroitsVoisinsDepuisType(int categorie);

// Deletes the expense category with its expenses and their links to contracts (the contrats_frais
// rows and the ids in the contracts' c_frais_lies). Category 1 is never deleted (false). False when
// the file refused (nothing deleted).
bool deleteExpenseCategoryWithExpenses(int categorie);
// Deletes those expense categories that no expense uses, never category 1; the ids deleted, nothing
// when the file refused (nothing deleted).
std::optional<QList<int>> deleteUnusedExpenseCategories(const QList<int>& categories);

// Deletes the neighbouring-rights category with its payments. False when the file refused.
bool deleteRightsCategoryWithPayments(int categorie);
// Deletes those neighbouring-rights categories that no payment uses; the ids deleted, nothing when
// the file refused (nothing deleted).
std::optional<QList<int>> deleteUnusedRightsCategories(const QList<int>& categories);
