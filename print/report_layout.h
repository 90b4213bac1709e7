#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <filesystem>

namespace kvarvin {

// The report layout file beside the program.
inline constexpr char kReportLayoutFileName[] = "projectk.rav";
// The text parameter the program's layout binds to its text area.
inline constexpr char kReportTextParameter[] = "MemoText1";

// One page design with one text area inside the margins (the format is described at the top
// of assets/projectk.rav).
struct ReportLayout {
    std::filesystem::path file;  // where it was read from, for messages
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm;
    double fontPointSize = 10.0;
    QString fontFamily;
    QString textParameter;  // the parameter bound to the text area

    QPageLayout pageLayout() const;
};

// Reads a layout file. Throws Error, in Russian, naming the file and, for a broken setting,
// its line.
ReportLayout readReportLayout(const std::filesystem::path& file);

}  // namespace kvarvin
