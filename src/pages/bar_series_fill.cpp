#include "pages/bar_series_fill.h"

#include "pages/tax_page_fill.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QValueAxis>
#include <algorithm>

namespace {

// The labels a category axis was last given, before they were told apart.
constexpr char labelsGiven[] = "labelsGiven";

} // namespace

void fillLabelledBars(QBarSeries& series, const QString& setName, const QList<double>& values,
                      const QStringList& labels) {
    // The set is kept when it is the series' only one: a new set lays the legend out again.
    const QList<QBarSet*> sets = series.barSets();
    if (sets.size() == 1 && sets.first()->label() == setName) {
        sets.first()->remove(0, sets.first()->count());
        sets.first()->append(values);
    } else {
        series.clear();
        auto* bars = new QBarSet(setName);
        bars->append(values);
        series.append(bars);
    }
    const double highest = values.isEmpty() ? 0.0 : *std::max_element(values.begin(), values.end());
    for (QAbstractAxis* axis : series.attachedAxes()) {
        // Without a bar, axes would only frame an empty 0 to 1.
        axis->setVisible(!values.isEmpty());
        if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis)) {
            // The axis checks each label against all those it already holds: on a long list that
            // check outweighs the bars, so an axis given the same labels as before is left as it is.
            if (categories->property(labelsGiven).toStringList() != labels ||
                categories->count() != labels.size()) {
                categories->setCategories(libellesBarresDistincts(labels));
                categories->setProperty(labelsGiven, labels);
            }
        } else if (auto* amounts = qobject_cast<QValueAxis*>(axis)) {
            amounts->setRange(0.0, highest > 0.0 ? highest : 1.0);
            amounts->applyNiceNumbers();
            amounts->setLabelFormat(QStringLiteral("%.0f €"));
        }
    }
}
