/*
 * Parses a report template's HTML text into a ReportTemplate and renders its body with kainjow
 * mustache. parse() gathers the style sheet and orientation, cuts each {{#Master}} or {{#Master2}}
 * section out of the body into a ReportDataBand (cells, widths, alignments, fields) and puts a
 * triple-brace velmoraBandN tag in its place. It then validates the remaining body and lists its
 * components, variables, pages and pictures. render() feeds components as booleans, variables as
 * escaped text and each band tag as bandMarker(N), so each band's place comes out as an HTML
 * comment for the engine to fill row by row.
 */
#include "platform/report_template.h"

#include <QRegularExpression>
#include <kainjow/mustache.hpp>

namespace {

using Mustache = kainjow::mustache::mustache;
using MustacheData = kainjow::mustache::data;

constexpr auto dotAll = QRegularExpression::DotMatchesEverythingOption;
constexpr auto anyCase = QRegularExpression::CaseInsensitiveOption;

// The backreference makes the closing tag name the same band as the opening one, and the lazy body
// stops at the first such close, so a Master band never runs on into a later Master2 band; names
// match case-sensitively.
const QRegularExpression& bandPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"re(\{\{\s*#\s*(Master2?)\s*\}\}(.*?)\{\{\s*/\s*\1\s*\}\})re"), dotAll);
    return pattern;
}

// Every mustache tag: its sigil (# ^ / & ! or the third brace) and its name.
const QRegularExpression& tagPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"re(\{\{(\{?)\s*([#^/&!]?)\s*([^{}]*?)\s*\}\}\}?)re"));
    return pattern;
}

// Looks up name="value" case-insensitively and returns the trimmed value, or an empty string when
// absent; only double-quoted values count, so width=30% without quotes reads as empty.
QString attribute(const QString& attributes, const QString& name) {
    const QRegularExpression pattern(QStringLiteral(R"re((?:^|\s)%1\s*=\s*"([^"]*)")re").arg(name), anyCase);
    return pattern.match(attributes).captured(1).trimmed();
}

void appendOnce(QStringList& list, const QString& name) {
    if (!name.isEmpty() && !list.contains(name)) list.append(name);
}

struct TagNames {
    QStringList sections;
    QStringList values;
};

// Comment and closing tags are skipped; # and ^ tags go to sections, every other tag (plain, & or
// triple brace) to values, each name once in first-seen order.
TagNames tagNames(const QString& text) {
    TagNames names;
    auto it = tagPattern().globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        const QString sigil = match.captured(2);
        if (sigil == QLatin1String("!") || sigil == QLatin1String("/")) continue;
        appendOnce(sigil == QLatin1String("#") || sigil == QLatin1String("^") ? names.sections : names.values,
                   match.captured(3));
    }
    return names;
}

// Parses with the same library as render(), so a text that passes here renders without a parse
// error; the library's message becomes the reason.
std::optional<QString> mustacheError(const QString& text) {
    const Mustache parsed(text.toStdString());
    if (parsed.is_valid()) return std::nullopt;
    return QString::fromStdString(parsed.error_message());
}

Qt::Alignment alignmentOf(const QString& align) {
    if (align.compare(QLatin1String("center"), Qt::CaseInsensitive) == 0) return Qt::AlignHCenter;
    if (align.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0) return Qt::AlignRight;
    return Qt::AlignLeft;
}

// The font size comes from the first <tr>'s font-size attribute and stays at the default unless it
// is a positive number; then each <td> gives one ReportBandCell. An ill-formed cell or a band
// without cells sets error and yields nothing.
std::optional<ReportDataBand> parseBand(const QString& dataSet, const QString& content, QString* error) {
    ReportDataBand band;
    band.dataSet = dataSet;
    static const QRegularExpression rowPattern(QStringLiteral(R"re(<tr([^>]*)>)re"), anyCase);
    const QString rowAttributes = rowPattern.match(content).captured(1);
    bool ok = false;
    const double size = attribute(rowAttributes, QStringLiteral("font-size")).toDouble(&ok);
    if (ok && size > 0) band.fontPointSize = size;

    static const QRegularExpression cellPattern(QStringLiteral(R"re(<td([^>]*)>(.*?)</td>)re"),
                                                anyCase | dotAll);
    static const QRegularExpression sole(
        QStringLiteral(R"re(^\{\{(?:\{\s*([^{}\s]+)\s*\}|&\s*([^{}\s]+)\s*)\}\}$)re"));
    auto it = cellPattern.globalMatch(content);
    while (it.hasNext()) {
        const auto match = it.next();
        ReportBandCell cell;
        cell.content = match.captured(2).trimmed();
        const QString width = attribute(match.captured(1), QStringLiteral("width"));
        // Only percentages count: width="30%" gives 0.3, while "120" or a missing width leaves 0.
        if (width.endsWith(QLatin1Char('%'))) cell.width = width.chopped(1).toDouble() / 100.0;
        cell.alignment = alignmentOf(attribute(match.captured(1), QStringLiteral("align")));
        // Only an unescaped lone tag sets soleField: "{{{Total}}}" and "{{& Total}}" give "Total",
        // while "{{Total}}" or "Sum: {{{Total}}}" leave it empty.
        const auto soleMatch = sole.match(cell.content);
        if (soleMatch.hasMatch())
            cell.soleField = soleMatch.captured(1).isEmpty() ? soleMatch.captured(2) : soleMatch.captured(1);
        if (const auto problem = mustacheError(cell.content)) {
            *error = QStringLiteral("une cellule de la bande %1 est mal formée (%2)").arg(dataSet, *problem);
            return std::nullopt;
        }
        const TagNames names = tagNames(cell.content);
        // Each cell adds its section names, then its value names, to the band's fields, skipping
        // names an earlier cell already gave.
        for (const QString& name : names.sections + names.values)
            appendOnce(band.fields, name);
        band.cells.append(cell);
    }
    if (band.cells.isEmpty()) {
        *error = QStringLiteral("la bande %1 n'a aucune cellule <td>").arg(dataSet);
        return std::nullopt;
    }
    return band;
}

// Variables print as typed: the characters HTML reads are escaped and line ends break the line.
std::string printedText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\r':
            break;
        case '\n':
            out += "<br/>";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The triple braces keep the escape from turning the marker's comment into visible text.
QString bandTag(int index) {
    return QStringLiteral("{{{velmoraBand%1}}}").arg(index);
}

} // namespace

const QRegularExpression& ReportTemplate::pageMarkPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"re(<!--\s*page:\s*([^\s<>]+?)\s*-->)re"));
    return pattern;
}

QString ReportTemplate::bandMarker(int index) {
    return QStringLiteral("<!--velmora-band:%1-->").arg(index);
}

std::optional<ReportTemplate> ReportTemplate::parse(const QString& text, QString* error) {
    ReportTemplate result;
    static const QRegularExpression stylePattern(QStringLiteral(R"re(<style[^>]*>(.*?)</style>)re"),
                                                 anyCase | dotAll);
    // The contents of every <style> element are concatenated in document order.
    auto styles = stylePattern.globalMatch(text);
    while (styles.hasNext())
        result.m_style += styles.next().captured(1);
    static const QRegularExpression bodyPattern(QStringLiteral(R"re(<body[^>]*>(.*)</body>)re"),
                                                anyCase | dotAll);
    const auto body = bodyPattern.match(text);
    // Without a <body> element the whole text is the page.
    QString page = body.hasMatch() ? body.captured(1) : text;
    static const QRegularExpression landscape(
        QStringLiteral(R"re(<meta\s+name="orientation"\s+content="landscape")re"), anyCase);
    // The orientation meta is searched in the whole text and must give name before content.
    result.m_landscape = landscape.match(text).hasMatch();

    QString remaining;
    qsizetype from = 0;
    auto bands = bandPattern().globalMatch(page);
    while (bands.hasNext()) {
        const auto match = bands.next();
        auto band = parseBand(match.captured(1), match.captured(2), error);
        if (!band) return std::nullopt;
        // The tag's index is the band count before the append, so "A{{#Master}}…{{/Master}}B"
        // leaves "A{{{velmoraBand0}}}B".
        remaining += page.mid(from, match.capturedStart() - from) + bandTag(result.m_bands.size());
        from = match.capturedEnd();
        result.m_bands.append(*band);
    }
    remaining += page.mid(from);
    result.m_body = remaining;

    // Checked after the bands are cut out, so only the markup around them is parsed here; the
    // cells were checked in parseBand.
    if (const auto problem = mustacheError(result.m_body)) {
        *error = *problem;
        return std::nullopt;
    }
    const TagNames names = tagNames(result.m_body);
    result.m_components = names.sections;
    // Names starting with velmoraBand are taken as band tags and left out of the variables.
    for (const QString& name : names.values)
        if (!name.startsWith(QLatin1String("velmoraBand"))) result.m_variables.append(name);
    static const QRegularExpression picturePattern(QStringLiteral(R"re(<img[^>]*src="picture:([^"]+)")re"),
                                                   anyCase);
    static const QRegularExpression leadingBlank(QStringLiteral(R"re(^(\s|<!--(?!\s*page:).*?-->)*)re"),
                                                 dotAll);
    // start is where the first real content begins, past blanks and any comments that are not page
    // marks.
    const qsizetype start = leadingBlank.match(result.m_body).capturedLength();
    auto marks = pageMarkPattern().globalMatch(result.m_body);
    while (marks.hasNext()) {
        const auto mark = marks.next();
        // Content before the first mark makes an implicit "Page1": "Title<!--page:Two-->" gives
        // Page1 then Two, while "\n<!--page:Cover-->…" gives only Cover. A repeated name is listed
        // once.
        if (result.m_pages.isEmpty() && mark.capturedStart() != start)
            result.m_pages.append(QStringLiteral("Page1"));
        appendOnce(result.m_pages, mark.captured(1));
    }
    if (result.m_pages.isEmpty()) result.m_pages.append(QStringLiteral("Page1"));
    auto pictures = picturePattern.globalMatch(result.m_body);
    while (pictures.hasNext())
        appendOnce(result.m_pictures, pictures.next().captured(1));
    return result;
}

QString ReportTemplate::render(const QHash<QString, bool>& shown,
                               const QHash<QString, QString>& variables) const {
    MustacheData data;
    // A component missing from shown is drawn, since its value defaults to true.
    for (const QString& name : m_components)
        data.set(name.toStdString(), MustacheData(shown.value(name, true)));
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        if (!m_components.contains(it.key())) data.set(it.key().toStdString(), it.value().toStdString());
    for (int i = 0; i < m_bands.size(); ++i)
        data.set(QStringLiteral("velmoraBand%1").arg(i).toStdString(), bandMarker(i).toStdString());
    // The body is parsed anew on each call.
    Mustache renderer(m_body.toStdString());
    renderer.set_custom_escape(printedText);
    return QString::fromStdString(renderer.render(data));
}
