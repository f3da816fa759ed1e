#include "pages/bar_series_fill.h"

#include "pages/tax_page_fill.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QValueAxis>
#include <algorithm>

void fillLabelledBars(QBarSeries& series, const QString& setName, const QList<double>& values,
                      const QStringList& labels) {
    series.clear();
    auto* bars = new QBarSet(setName);
    bars->append(values);
    series.append(bars);
    const double highest = values.isEmpty() ? 0.0 : *std::max_element(values.begin(), values.end());
    for (QAbstractAxis* axis : series.attachedAxes()) {
        // Without a bar, axes would only frame an empty 0 to 1.
        axis->setVisible(!values.isEmpty());
        if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis)) {
            categories->setCategories(libellesBarresDistincts(labels));
        } else if (auto* amounts = qobject_cast<QValueAxis*>(axis)) {
            amounts->setRange(0.0, highest > 0.0 ? highest : 1.0);
            amounts->applyNiceNumbers();
            amounts->setLabelFormat(QStringLiteral("%.0f €"));
        }
    }
}
