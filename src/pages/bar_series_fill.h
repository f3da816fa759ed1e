#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QBarSeries;

// Fills the series with one set of bars named `setName`, one bar per value under its label (labels
// kept apart on the category axis even when equal), and sets the attached value axis from 0 to the
// highest value.
void fillLabelledBars(QBarSeries& series, const QString& setName, const QList<double>& values,
                      const QStringList& labels);
