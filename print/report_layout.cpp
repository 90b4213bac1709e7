/*
 * Parses a plain-text report layout file into a ReportLayout. Each line that is neither blank nor
 * starts with '#' is split on spaces, and its first word picks one of four settings: page,
 * margins, font or text. Each setting must appear exactly once. LayoutReader carries the quoted
 * file name, so every refusal is thrown as Error naming the file and, for a fault in one line,
 * that line's 1-based number. After the last line, the first missing setting is reported, and
 * margins that leave less than 20 mm of width or height on the oriented page are refused at the
 * margins line.
 */
#include "print/report_layout.h"

#include <QSizeF>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

#include "core/error.h"
#include "core/file_io.h"

namespace kvarvin {
namespace {

// Names the page setting accepts, compared case-insensitively. The message for an unknown size
// spells these five names out by hand, so adding a size here leaves that text behind unless it is
// edited too.
const std::array<std::pair<const char*, QPageSize::PageSizeId>, 5> kPageSizes = {{
    {"A4", QPageSize::A4},
    {"A5", QPageSize::A5},
    {"A3", QPageSize::A3},
    {"Letter", QPageSize::Letter},
    {"Legal", QPageSize::Legal},
}};

// Builds the Russian error messages for one layout file: fail adds a line number and failWhole
// does not, and both always throw.
class LayoutReader {
  public:
    // The name is stored already wrapped in «» so each message can splice it in as it is.
    explicit LayoutReader(const std::filesystem::path& file)
        : fileText_("«" + file.string() + "»") {}

    [[noreturn]] void fail(int line, const std::string& what) const {
        throw Error("Макет отчета " + fileText_ + ", строка " + std::to_string(line) + ": " + what);
    }
    [[noreturn]] void failWhole(const std::string& what) const {
        throw Error("Макет отчета " + fileText_ + ": " + what);
    }

    // A number of the line, within [low, high].
    double number(const QString& word, int line, double low, double high) const {
        bool ok = false;
        const double value = word.toDouble(&ok);  // the file's own format: "." decimals only
        // Fails when the word is not a number or lies outside the range. Both bounds are
        // inclusive, so for margins 0 and 100 pass and 100.5 fails.
        if (!ok || value < low || value > high) {
            fail(line, "«" + word.toStdString() + "» — ожидается число от " +
                           QString::number(low).toStdString() + " до " +
                           QString::number(high).toStdString());
        }
        return value;
    }

  private:
    std::string fileText_;
};

}  // namespace

QPageLayout ReportLayout::pageLayout() const {
    // Margins are given in millimetres; the QPageLayout is built afresh on each call from the
    // stored fields.
    return QPageLayout(QPageSize(pageSize), orientation, marginsMm, QPageLayout::Millimeter);
}

ReportLayout readReportLayout(const std::filesystem::path& file) {
    const LayoutReader reader(file);
    const auto bytes = readFileBytes(file);
    // An absent result, whether the file is missing or unreadable, becomes one whole-file error
    // with no line number.
    if (!bytes)
        reader.failWhole("файл не найден или не читается");
    // Splitting on '\n' alone leaves a trailing '\r' on CR LF lines; the trimmed() below removes
    // it, so both line endings read the same.
    const QStringList lines = QString::fromUtf8(*bytes).split(QLatin1Char('\n'));

    ReportLayout layout;
    layout.file = file;
    // Each holds the 1-based line where its setting was first seen. once() uses it to name the
    // earlier line on a duplicate, and marginsLine also places the final room check.
    std::optional<int> pageLine, marginsLine, fontLine, textLine;
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        const QString text = lines[i].trimmed();
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        // Runs of spaces count as one separator, but a tab inside a line stays part of a word.
        // words[0] always exists, because the trimmed text is non-empty and starts with a
        // non-space.
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString& key = words[0];
        // Called before the word count is checked, so a second setting line is refused as a
        // duplicate even when it is also malformed.
        const auto once = [&](std::optional<int>& seen) {
            if (seen) {
                reader.fail(line, "«" + key.toStdString() + "» уже задано в строке " +
                                      std::to_string(*seen));
            }
            seen = line;
        };
        const auto expectWords = [&](qsizetype count, const char* form) {
            if (words.size() != count)
                reader.fail(line, std::string("ожидается «") + form + "»");
        };
        if (key == QLatin1String("page")) {
            once(pageLine);
            expectWords(3, "page РАЗМЕР portrait|landscape");
            bool known = false;
            // The loop does not stop at a match; the five names differ, so at most one sets
            // pageSize.
            for (const auto& [name, id] : kPageSizes) {
                if (words[1].compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                    layout.pageSize = id;
                    known = true;
                }
            }
            if (!known) {
                reader.fail(line, "неизвестный размер листа «" + words[1].toStdString() +
                                      "» (A4, A5, A3, Letter, Legal)");
            }
            // Unlike the size, the orientation is compared case-sensitively, so "Portrait" is
            // refused.
            if (words[2] == QLatin1String("portrait")) {
                layout.orientation = QPageLayout::Portrait;
            } else if (words[2] == QLatin1String("landscape")) {
                layout.orientation = QPageLayout::Landscape;
            } else {
                reader.fail(line, "ориентация «" + words[2].toStdString() +
                                      "» — ожидается portrait или landscape");
            }
        } else if (key == QLatin1String("margins")) {
            once(marginsLine);
            expectWords(5, "margins ЛЕВОЕ ВЕРХНЕЕ ПРАВОЕ НИЖНЕЕ");
            double mm[4];
            // Order is left, top, right, bottom, the order of QMarginsF's constructor; each value
            // must lie between 0 and 100 mm.
            for (int k = 0; k < 4; ++k)
                mm[k] = reader.number(words[k + 1], line, 0, 100);
            layout.marginsMm = QMarginsF(mm[0], mm[1], mm[2], mm[3]);
        } else if (key == QLatin1String("font")) {
            once(fontLine);
            if (words.size() < 3)
                reader.fail(line, "ожидается «font РАЗМЕР ГАРНИТУРА»");
            layout.fontPointSize = reader.number(words[1], line, 4, 72);
            // Every word after the size is rejoined with single spaces, so "font 10 Times  New
            // Roman" gives "Times New Roman".
            layout.fontFamily = words.mid(2).join(QLatin1Char(' '));
        } else if (key == QLatin1String("text")) {
            once(textLine);
            expectWords(2, "text ПАРАМЕТР");
            layout.textParameter = words[1];
        } else {
            reader.fail(
                line, "неизвестное слово «" + key.toStdString() + "» (page, margins, font, text)");
        }
    }
    // Only the first missing setting is named, checked in the order page, margins, font, text.
    if (!pageLine || !marginsLine || !fontLine || !textLine) {
        reader.failWhole(std::string("нет строки «") +
                         (!pageLine      ? "page"
                          : !marginsLine ? "margins"
                          : !fontLine    ? "font"
                                         : "text") +
                         "»");
    }
    // Margins that leave no room for a line are refused here rather than printing nothing.
    QSizeF page = QPageSize(layout.pageSize).size(QPageSize::Millimeter);
    // QPageSize gives portrait dimensions, so landscape swaps them first. For A4 (210×297 mm) in
    // landscape with top and bottom margins of 100 each, the height left is 210−200 = 10 mm, under
    // 20, and the layout is refused.
    if (layout.orientation == QPageLayout::Landscape)
        page.transpose();
    const QMarginsF& m = layout.marginsMm;
    if (page.width() - m.left() - m.right() < 20 || page.height() - m.top() - m.bottom() < 20)
        reader.fail(*marginsLine, "поля не оставляют места для текста");
    return layout;
}

}  // namespace kvarvin
